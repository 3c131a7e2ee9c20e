// The page around the game: sizes the canvas so the whole 1136 x 640 picture fits the window,
// shows the loading bar, the game's notices and exit dialog, keeps the settings folder in
// IndexedDB, starts the sound on the first touch (browsers allow no sound before one), turns
// the page being hidden into the game going to the background, and the browser's back gesture
// into the device back key. With report=1 in the address (the browser test), it sends the
// game's screenshots and figures to the page's server under /report/; with reload=1 as well,
// it opens the page again once a scripted run has finished.
(function () {
  "use strict";
  var WIDTH = 1136, HEIGHT = 640;
  var params = new URLSearchParams(location.search);
  var reporting = params.get("report") === "1";
  var canvas = document.getElementById("canvas");
  var started = false;
  var log = [];

  // A test's pictures are compared pixel for pixel, so a reporting page keeps the design size
  // unless the address asks it to fit the window all the same (fit=1).
  var designSize = reporting && params.get("fit") !== "1";
  function fit() {
    var scale = designSize ? 1 : Math.min(window.innerWidth / WIDTH, window.innerHeight / HEIGHT);
    canvas.style.width = Math.floor(WIDTH * scale) + "px";
    canvas.style.height = Math.floor(HEIGHT * scale) + "px";
  }
  window.addEventListener("resize", fit);
  fit();

  var reports = [];
  function report(path, body) {
    if (reporting) {
      reports.push(fetch("/report/" + path, { method: "POST", body: body }).catch(function () {}));
    }
  }

  // Persisting the settings folder: one copy into IndexedDB at a time, a request made during
  // one is run after it, and waiters run once nothing is left to copy.
  var persisting = false, persistAgain = false, persistWaiters = [];
  function persistSaves() {
    if (persisting) {
      persistAgain = true;
      return;
    }
    persisting = true;
    Module.FS.syncfs(false, function (error) {
      if (error) {
        console.error("cannot keep the saved game in this browser:", error);
      }
      persisting = false;
      if (persistAgain) {
        persistAgain = false;
        persistSaves();
      } else {
        persistWaiters.splice(0).forEach(function (waiter) { waiter(); });
      }
    });
  }
  function whenPersisted(callback) {
    if (persisting) {
      persistWaiters.push(callback);
    } else {
      callback();
    }
  }

  window.addEventListener("error", function (event) {
    report("error", String(event.message));
  });

  var noticeBox = document.getElementById("notices");
  var exitBox = document.getElementById("exit");
  document.getElementById("exit-back").addEventListener("click", function () {
    exitBox.hidden = true;
    canvas.focus();
  });

  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  var soundAllowed = false;
  function startSound() {
    soundAllowed = true;
    var context = audioContext();
    if (context && context.state === "suspended" && !document.hidden) {
      context.resume();
    }
  }
  ["pointerdown", "touchend", "keydown"].forEach(function (type) {
    window.addEventListener(type, startSound, { capture: true });
  });

  function visibilityChanged() {
    if (!started) {
      return;
    }
    Module._ravelstone_page_hidden(document.hidden ? 1 : 0);
    var context = audioContext();
    if (context) {
      if (document.hidden) {
        context.suspend();
      } else if (soundAllowed) {
        context.resume();
      }
    }
  }
  document.addEventListener("visibilitychange", visibilityChanged);
  window.addEventListener("pagehide", function () {
    if (started) {
      Module._ravelstone_page_hidden(1);
    }
  });

  // The back gesture leaves a page; one extra history entry catches it as the back key.
  history.pushState({ ravelstone: true }, "");
  window.addEventListener("popstate", function () {
    if (started) {
      Module._ravelstone_back_key();
    }
    history.pushState({ ravelstone: true }, "");
  });

  var loadingBox = document.getElementById("loading");
  var loadingDone = document.getElementById("loading-done");

  window.Module = {
    canvas: canvas,
    preRun: [function () {
      var FS = Module.FS;
      FS.mkdir("/save");
      FS.mount(Module.IDBFS, {}, "/save");
      FS.mkdir("/shots");
      Module.addRunDependency("saved-game");
      FS.syncfs(true, function (error) {
        if (error) {
          console.error("cannot read the saved game from this browser:", error);
        }
        var file = "/save/settings.xml";
        report("saved-state", FS.analyzePath(file).exists ? FS.readFile(file) : "");
        Module.removeRunDependency("saved-game");
      });
    }],
    onRuntimeInitialized: function () {
      started = true;
      loadingBox.hidden = true;
      loadingBox.style.display = "none";
      canvas.focus();
    },
    setStatus: function (text) {
      var progress = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (progress && Number(progress[2]) > 0) {
        loadingDone.style.width = (100 * Number(progress[1]) / Number(progress[2])) + "%";
      }
    },
    print: function (text) {
      log.push(text);
      console.log(text);
    },
    printErr: function (text) {
      log.push(text);
      console.warn(text);
    },
    page: {
      showNotices: function (texts) {
        noticeBox.replaceChildren.apply(noticeBox, texts.map(function (text) {
          var notice = document.createElement("div");
          notice.textContent = text;
          return notice;
        }));
      },
      showExitDialog: function () {
        exitBox.hidden = false;
      },
      showError: function (text) {
        var box = document.getElementById("error");
        box.textContent = text;
        box.hidden = false;
        loadingBox.style.display = "none";
        report("error", text);
      },
      persistSaves: persistSaves,
      takeShot: function (name, bytes) {
        report("shot/" + encodeURIComponent(name), bytes);
      },
      frames: 0,
      frameDrawn: function (frames) {
        Module.page.frames = frames;
        if (frames === 1) {
          report("first-frame", String(performance.now()));
        }
      },
      runFinished: function (result) {
        whenPersisted(function () {
          result.log = log;
          Promise.all(reports).then(function () {
            report("finished", JSON.stringify(result));
            return Promise.all(reports);
          }).then(function () {
            // reload=1: the test's check that the saved game comes back on the next visit.
            if (params.get("reload") === "1") {
              location.replace("?report=1&splash=0");
            }
          });
        });
      }
    }
  };
})();
