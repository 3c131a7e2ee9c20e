// The page around the game: downloads and checks the game's files (loader.js) with a message
// and a retry when that fails, plays in one tab at a time, keeps the settings folder in the
// browser (saves.js), sizes the canvas so the whole 1136 x 640 picture fits inside the safe
// area, caps the drawing size, shows the game's notices and exit dialog, asks for full screen
// and landscape on the first touch, shows a "turn your phone" notice in portrait over the
// paused game, starts the sound on the first touch (browsers allow no sound before one), turns
// the page being hidden into the game going to the background, and the browser's back gesture
// into the device back key. With report=1 in the address (the browser test), it sends the
// game's screenshots and figures to the page's server under /report/; with reload=1 as well,
// it opens the page again once a scripted run has finished.
(function () {
  "use strict";
  var WIDTH = 1136, HEIGHT = 640;
  // The drawing buffer is at most twice the design size each way, and drawn at most at twice
  // the CSS pixels: beyond that a phone's pixel ratio of 3 costs frames, not sharpness.
  var MAX_DRAWING_RATIO = 2;
  var SAVE_NOTICE = "Your progress could not be saved.";
  var SAVE_NOTICE_MS = 4000;
  var TAB_LOCK = "ravelstone-game";
  var TAKE_OVER_WAIT_MS = 3000;
  var LOCK_TRIES = 8;
  var LOCK_RETRY_MS = 250;
  var GAME_FILES = ["ravelstone.data", "ravelstone-data.js", "ravelstone.wasm", "ravelstone.js"];
  var params = new URLSearchParams(location.search);
  var reporting = params.get("report") === "1";
  var canvas = document.getElementById("canvas");
  var stage = document.getElementById("stage");
  var started = false;
  var log = [];

  var reports = [];
  function report(path, body) {
    if (reporting) {
      reports.push(fetch("/report/" + path, { method: "POST", body: body }).catch(function () {}));
    }
  }
  window.addEventListener("error", function (event) {
    report("error", String(event.message));
  });

  // A test's pictures are compared pixel for pixel, so a reporting page keeps the design size
  // unless the address asks it to fit the window all the same (fit=1).
  var designSize = reporting && params.get("fit") !== "1";
  var cssWidth = WIDTH;
  function fit() {
    var style = getComputedStyle(stage);
    var width = stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    var height = stage.clientHeight - parseFloat(style.paddingTop) -
      parseFloat(style.paddingBottom);
    var scale = designSize ? 1 : Math.min(width / WIDTH, height / HEIGHT);
    cssWidth = Math.max(1, Math.floor(WIDTH * scale));
    canvas.style.width = cssWidth + "px";
    canvas.style.height = Math.max(1, Math.floor(HEIGHT * scale)) + "px";
    turned();
  }
  // What the module draws per CSS pixel (its SDL build asks for it at every resize).
  function drawingRatio() {
    var device = window.devicePixelRatio || 1;
    return Math.min(device, MAX_DRAWING_RATIO, MAX_DRAWING_RATIO * WIDTH / cssWidth);
  }

  // The game goes to the background while the page is hidden, the phone is held upright, or
  // another tab plays; it comes back when none of these holds.
  var portrait = false, elsewhere = false, inBackground = false;
  function updateBackground() {
    if (!started) {
      return;
    }
    var hidden = document.hidden || portrait || elsewhere;
    if (hidden !== inBackground) {
      inBackground = hidden;
      Module._ravelstone_page_hidden(hidden ? 1 : 0);
    }
    var context = audioContext();
    if (context) {
      if (hidden) {
        context.suspend();
      } else if (soundAllowed) {
        context.resume();
      }
    }
  }
  var turnBox = document.getElementById("turn");
  function turned() {
    portrait = !designSize && window.innerHeight > window.innerWidth;
    turnBox.hidden = !portrait;
    updateBackground();
  }
  window.addEventListener("resize", fit);
  window.addEventListener("orientationchange", fit);

  function audioContext() {
    return window.Module && Module.SDL2 && Module.SDL2.audioContext;
  }
  var soundAllowed = false;
  var askedForFullScreen = false;
  function firstTouch(event) {
    soundAllowed = true;
    var context = audioContext();
    if (context && context.state === "suspended" && !document.hidden && !inBackground) {
      context.resume();
    }
    // A phone plays full screen and in landscape where the browser allows it; a mouse on a
    // desktop is left in its window.
    var touching = event.pointerType === "touch" || event.type === "touchend";
    if (touching && !askedForFullScreen && !reporting && !document.fullscreenElement &&
        document.documentElement.requestFullscreen) {
      askedForFullScreen = true;
      document.documentElement.requestFullscreen({ navigationUI: "hide" }).then(function () {
        if (screen.orientation && screen.orientation.lock) {
          return screen.orientation.lock("landscape");
        }
        return null;
      }).catch(function () {});
    }
  }
  ["pointerdown", "touchend", "keydown"].forEach(function (type) {
    window.addEventListener(type, firstTouch, { capture: true });
  });
  // No selection, magnifier or long-press menu over the game.
  ["contextmenu", "selectstart", "dragstart", "gesturestart"].forEach(function (type) {
    document.addEventListener(type, function (event) { event.preventDefault(); });
  });

  var store = null;
  document.addEventListener("visibilitychange", function () {
    updateBackground();
    if (document.hidden && store && started) {
      store.flush();
    }
  });
  window.addEventListener("pagehide", function () {
    if (started) {
      if (!inBackground) {
        inBackground = true;
        Module._ravelstone_page_hidden(1);
      }
      if (store) {
        store.flush();
      }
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

  var noticeBox = document.getElementById("notices");
  var saveNotice = document.getElementById("save-notice");
  var saveNoticeTimer = null;
  function showSaveNotice() {
    saveNotice.hidden = false;
    clearTimeout(saveNoticeTimer);
    saveNoticeTimer = setTimeout(function () { saveNotice.hidden = true; }, SAVE_NOTICE_MS);
  }
  var exitBox = document.getElementById("exit");
  function closeExitDialog() {
    exitBox.hidden = true;
    canvas.focus();
  }
  document.getElementById("exit-back").addEventListener("click", closeExitDialog);
  // As on the desktop, Escape (the back key) goes back from the dialog.
  window.addEventListener("keydown", function (event) {
    if (!exitBox.hidden && (event.key === "Escape" || event.key === "GoBack")) {
      event.preventDefault();
      event.stopImmediatePropagation();
      closeExitDialog();
    }
  }, { capture: true });

  var loadingBox = document.getElementById("loading");
  var loadingDone = document.getElementById("loading-done");
  var errorBox = document.getElementById("error");
  var errorText = document.getElementById("error-text");
  var retryButton = document.getElementById("error-retry");
  function showError(text, retry) {
    errorText.textContent = text;
    retryButton.hidden = !retry;
    retryButton.onclick = retry || null;
    errorBox.hidden = false;
    loadingBox.hidden = true;
    report("error", text);
  }

  // One tab plays at a time: a second one offers to take over, and the first, told so,
  // saves, stops writing and steps aside.
  var elsewhereBox = document.getElementById("elsewhere");
  var channel = window.BroadcastChannel ? new BroadcastChannel(TAB_LOCK) : null;
  function holdTheGame() {
    return new Promise(function (acquired) {
      if (!navigator.locks) {
        acquired();
        return;
      }
      var released = new Promise(function (release) {
        if (channel) {
          channel.onmessage = function (message) {
            if (message.data === "take-over" && started) {
              stepAside();
              release();
            }
          };
        }
      });
      var tries = 0;
      function tryToHold() {
        navigator.locks.request(TAB_LOCK, { ifAvailable: true }, function (lock) {
          if (lock) {
            acquired();
            return released;
          }
          // A tab just closed or reloaded may hold the game a moment longer.
          if (++tries < LOCK_TRIES) {
            setTimeout(tryToHold, LOCK_RETRY_MS);
            return null;
          }
          offerToTakeOver(acquired, released);
          return null;
        }).catch(function () {
          // Taken from this tab by one that found it unresponsive.
          if (started && !elsewhere) {
            stepAside();
          }
        });
      }
      tryToHold();
    });
  }
  function offerToTakeOver(acquired, released) {
    elsewhereBox.hidden = false;
    loadingBox.hidden = true;
    document.getElementById("elsewhere-take").onclick = function () {
      elsewhereBox.hidden = true;
      loadingBox.hidden = false;
      if (channel) {
        channel.postMessage("take-over");
      }
      var waited = false;
      var timer = setTimeout(function () {
        // The other tab did not answer (frozen in the background): take the lock from it.
        waited = true;
        navigator.locks.request(TAB_LOCK, { steal: true }, function () {
          acquired();
          return released;
        });
      }, TAKE_OVER_WAIT_MS);
      navigator.locks.request(TAB_LOCK, function () {
        if (waited) {
          return null;
        }
        clearTimeout(timer);
        acquired();
        return released;
      });
    };
  }
  function stepAside() {
    if (!inBackground) {
      inBackground = true;
      Module._ravelstone_page_hidden(1);
    }
    store.flush();
    store.stop();
    elsewhere = true;
    document.getElementById("elsewhere-text").textContent =
      "Ravelstone is now being played in another tab.";
    document.getElementById("elsewhere-take").onclick = function () { location.reload(); };
    elsewhereBox.hidden = false;
  }

  function registerWorker() {
    if ("serviceWorker" in navigator && window.isSecureContext && params.get("offline") !== "0") {
      navigator.serviceWorker.register("sw.js").catch(function (error) {
        console.warn("this browser keeps no offline copy of the game:", error);
      });
    }
  }

  function runScript(bytes) {
    return new Promise(function (resolve, reject) {
      var script = document.createElement("script");
      script.src = URL.createObjectURL(new Blob([bytes], { type: "text/javascript" }));
      script.onload = resolve;
      script.onerror = function () {
        reject(new Ravelstone.LoadError("The game's script could not be started. Try again."));
      };
      document.body.appendChild(script);
    });
  }

  var loader = new Ravelstone.Loader(GAME_FILES, function (share) {
    loadingDone.style.width = (100 * share) + "%";
  });
  var holding = null;
  function start() {
    errorBox.hidden = true;
    loadingBox.hidden = false;
    holding = holding || holdTheGame();
    holding.then(function () {
      return loader.load();
    }).then(function (loaded) {
      return startModule(loaded.files);
    }).catch(function (error) {
      var message = error instanceof Ravelstone.LoadError ? error.message
        : "The game could not be started: " + error;
      showError(message, start);
    });
  }

  function startModule(files) {
    window.Module = {
      canvas: canvas,
      wasmBinary: files["ravelstone.wasm"].buffer,
      getPreloadedPackage: function () {
        return files["ravelstone.data"].buffer;
      },
      preRun: [function () {
        var FS = Module.FS;
        FS.mkdir("/save");
        FS.mkdir("/shots");
        store = new Ravelstone.SaveStore(FS, "/save", {
          failed: showSaveNotice,
          landed: function () { report("save-landed", ""); },
          persisted: function () {}
        });
        Module.addRunDependency("saved-game");
        store.load().then(function () {
          var file = "/save/settings.xml";
          report("saved-state", FS.analyzePath(file).exists ? FS.readFile(file) : "");
          Module.removeRunDependency("saved-game");
        });
      }],
      onRuntimeInitialized: function () {
        started = true;
        loadingBox.hidden = true;
        canvas.focus();
        fit();
        updateBackground();
      },
      onAbort: function (what) {
        showError("The game stopped: " + what + ". Reload the page to play again.", function () {
          location.reload();
        });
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
        drawingRatio: drawingRatio,
        showNotices: function (texts) {
          noticeBox.replaceChildren.apply(noticeBox, texts.map(function (text) {
            var notice = document.createElement("div");
            notice.textContent = text;
            return notice;
          }));
        },
        showExitDialog: function () {
          exitBox.hidden = false;
          document.getElementById("exit-back").focus();
        },
        showError: function (text) {
          showError(text, null);
        },
        persistSaves: function () {
          store.persist();
        },
        saveFailed: function (problem) {
          console.error("the game could not write its save:", problem);
          showSaveNotice();
        },
        takeShot: function (name, bytes) {
          report("shot/" + encodeURIComponent(name), bytes);
        },
        frames: 0,
        frameDrawn: function (frames) {
          Module.page.frames = frames;
          if (frames === 1) {
            Module.page.firstFrameMs = performance.now();
            report("first-frame", String(performance.now()));
          }
        },
        runFinished: function (result) {
          Module.page.result = result;
          store.whenPersisted(function () {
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
    return runScript(files["ravelstone-data.js"]).then(function () {
      return runScript(files["ravelstone.js"]);
    });
  }

  fit();
  registerWorker();
  start();
})();
