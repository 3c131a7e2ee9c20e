"""BidiClient: a browser driven through WebDriver BiDi, JSON commands over a WebSocket on
127.0.0.1. Only what the tests need of the WebSocket protocol is here (one unfragmented text
frame per message, masked from the client), so no WebSocket library is needed."""

import base64
import json
import os
import socket
import struct

OPCODE_TEXT = 0x1
OPCODE_CLOSE = 0x8
OPCODE_PING = 0x9
OPCODE_PONG = 0xA


class BidiClient:
    def __init__(self, host, port, path="/session", timeout=120):
        self.sock = socket.create_connection((host, port), timeout=timeout)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall(("GET %s HTTP/1.1\r\nHost: %s:%d\r\nUpgrade: websocket\r\n"
                           "Connection: Upgrade\r\nSec-WebSocket-Key: %s\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n" % (path, host, port, key)).encode())
        answer = b""
        while b"\r\n\r\n" not in answer:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise RuntimeError("the browser closed the connection during the handshake")
            answer += chunk
        head, self.pending = answer.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise RuntimeError("the browser refused the WebSocket: %s" % head[:200])
        self.next_id = 0

    def _read(self, count):
        while len(self.pending) < count:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise RuntimeError("the browser closed the connection")
            self.pending += chunk
        data, self.pending = self.pending[:count], self.pending[count:]
        return data

    def _send_frame(self, opcode, payload):
        header = bytes([0x80 | opcode])
        if len(payload) < 126:
            header += bytes([0x80 | len(payload)])
        elif len(payload) < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(payload))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(payload))
        mask = os.urandom(4)
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(header + mask + masked)

    def _receive(self):
        message = b""
        while True:
            first, second = self._read(2)
            length = second & 0x7F
            if length == 126:
                length = struct.unpack(">H", self._read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self._read(8))[0]
            payload = self._read(length)
            opcode = first & 0x0F
            if opcode == OPCODE_PING:
                self._send_frame(OPCODE_PONG, payload)
                continue
            if opcode == OPCODE_CLOSE:
                raise RuntimeError("the browser closed the connection")
            message += payload
            if first & 0x80:
                return json.loads(message)

    def call(self, method, params=None):
        self.next_id += 1
        self._send_frame(OPCODE_TEXT, json.dumps({"id": self.next_id, "method": method,
                                                  "params": params or {}}).encode())
        while True:
            answer = self._receive()
            if answer.get("id") == self.next_id:
                if answer.get("type") == "error" or "error" in answer and "result" not in answer:
                    raise RuntimeError("%s failed: %s %s" % (method, answer.get("error"),
                                                            answer.get("message")))
                return answer["result"]

    def close(self):
        try:
            self._send_frame(OPCODE_CLOSE, b"")
        except OSError:
            pass
        self.sock.close()
