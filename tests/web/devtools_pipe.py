"""DevToolsPipe: headless Chromium driven through its remote-debugging protocol over a pipe
(--remote-debugging-pipe: commands in on file descriptor 3, answers out on 4, each message
JSON ended by a NUL byte), so no port is opened and no WebSocket library is needed."""

import json
import os
import signal
import subprocess


class DevToolsPipe:
    def __init__(self, command, log, env=None):
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()

        def hand_over():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        self.process = subprocess.Popen(command + ["--remote-debugging-pipe"],
                                        stdout=subprocess.DEVNULL, stderr=log,
                                        preexec_fn=hand_over, pass_fds=(3, 4), env=env,
                                        start_new_session=True)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._next_id = 0
        self._pending = b""
        self.session = None

    def _read_message(self):
        while b"\0" not in self._pending:
            chunk = os.read(self._from_browser, 65536)
            if not chunk:
                raise RuntimeError("the browser closed its debugging pipe")
            self._pending += chunk
        message, self._pending = self._pending.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, in_page=True):
        """Sends a command (to the attached page unless in_page is False); its result."""
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if in_page and self.session:
            message["sessionId"] = self.session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._read_message()
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise RuntimeError("%s failed: %s" % (method, answer["error"]))
                return answer.get("result", {})

    def attach_to_page(self, target_id=None):
        """Attaches to the page (the first one, or that target); its target id."""
        if target_id is None:
            targets = self.call("Target.getTargets", in_page=False)["targetInfos"]
            target_id = next(t for t in targets if t["type"] == "page")["targetId"]
        self.session = self.call("Target.attachToTarget",
                                 {"targetId": target_id, "flatten": True},
                                 in_page=False)["sessionId"]
        return target_id

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        return result["result"].get("value")

    def close(self):
        """Ends the browser and every process it started (its own process group), so none
        writes into its profile after this returns."""
        self.process.terminate()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        os.close(self._to_browser)
        os.close(self._from_browser)
