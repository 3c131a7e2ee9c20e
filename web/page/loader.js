// Loader: downloads the game's files named in build.json (written by the build with each
// file's size and SHA-256 digest), shows the progress over all of them, and checks every file
// before anything of it runs, so a missing, cut-off or damaged download ends in a message the
// player can act on, never in a half-started game. Files that arrived whole are kept for a
// retry.
(function () {
  "use strict";

  function LoadError(message) {
    this.message = message;
  }

  function megabytes(bytes) {
    return (bytes / 1048576).toFixed(1) + " MB";
  }

  function hex(buffer) {
    return Array.prototype.map.call(new Uint8Array(buffer), function (byte) {
      return (byte < 16 ? "0" : "") + byte.toString(16);
    }).join("");
  }

  function fetchOrExplain(name, options) {
    return fetch(name, options).catch(function () {
      throw new LoadError("The game could not be downloaded: the connection to the server was " +
                          "lost (" + name + "). Check the connection and try again.");
    }).then(function (response) {
      if (!response.ok) {
        throw new LoadError("The game could not be downloaded: the server has no " + name +
                            " (error " + response.status + "). Try again later.");
      }
      return response;
    });
  }

  // The body, read piece by piece so the bar moves; progress(bytesSoFar) after each piece.
  function readBody(name, response, progress) {
    if (!response.body || !response.body.getReader) {
      return response.arrayBuffer().then(function (buffer) {
        progress(buffer.byteLength);
        return new Uint8Array(buffer);
      });
    }
    var reader = response.body.getReader();
    var pieces = [];
    var received = 0;
    function next() {
      return reader.read().then(function (step) {
        if (step.done) {
          var whole = new Uint8Array(received);
          var at = 0;
          pieces.forEach(function (piece) {
            whole.set(piece, at);
            at += piece.length;
          });
          return whole;
        }
        pieces.push(step.value);
        received += step.value.length;
        progress(received);
        return next();
      });
    }
    return next().catch(function (error) {
      if (error instanceof LoadError) {
        throw error;
      }
      throw new LoadError("The game's download broke off (" + name + " after " +
                          megabytes(received) + "). Check the connection and try again.");
    });
  }

  function check(name, bytes, expected) {
    if (bytes.length !== expected.size) {
      throw new LoadError("The game's download is incomplete: " + name + " arrived with " +
                          megabytes(bytes.length) + " of " + megabytes(expected.size) +
                          ". Try again.");
    }
    // Pages served without a secure origin have no digests: the size is all they can check.
    if (!window.crypto || !crypto.subtle) {
      return Promise.resolve(bytes);
    }
    return crypto.subtle.digest("SHA-256", bytes).then(function (digest) {
      if (hex(digest) !== expected.sha256) {
        throw new LoadError("The game's download is damaged (" + name + "). Try again.");
      }
      return bytes;
    });
  }

  function Loader(names, progress) {
    this.names = names;
    this.progress = progress; // progress(share between 0 and 1)
    this.build = null;
    this.files = {};
  }

  // Resolves with { build, files: { name: Uint8Array } }; rejects with a LoadError.
  Loader.prototype.load = function () {
    var loader = this;
    var start = loader.build
      ? Promise.resolve(loader.build)
      : fetchOrExplain("build.json", { cache: "no-cache" }).then(function (response) {
        return response.json().catch(function () {
          throw new LoadError("The game could not be downloaded: build.json is damaged. " +
                              "Try again.");
        });
      });
    return start.then(function (build) {
      loader.build = build;
      var total = 0;
      var done = {};
      loader.names.forEach(function (name) {
        if (!build.files[name]) {
          throw new LoadError("The game could not be downloaded: this build has no " + name +
                              ".");
        }
        total += build.files[name].size;
        done[name] = loader.files[name] ? build.files[name].size : 0;
      });
      function moved(name, bytes) {
        done[name] = bytes;
        var sum = 0;
        Object.keys(done).forEach(function (key) { sum += done[key]; });
        loader.progress(total > 0 ? Math.min(1, sum / total) : 1);
      }
      // One after another: the pack is most of the download and arrives first.
      return loader.names.reduce(function (previous, name) {
        return previous.then(function () {
          if (loader.files[name]) {
            return null;
          }
          return fetchOrExplain(name).then(function (response) {
            return readBody(name, response, function (bytes) { moved(name, bytes); });
          }).then(function (bytes) {
            return check(name, bytes, build.files[name]);
          }).then(function (bytes) {
            loader.files[name] = bytes;
          });
        });
      }, Promise.resolve()).then(function () {
        return { build: build, files: loader.files };
      });
    });
  };

  window.Ravelstone = window.Ravelstone || {};
  window.Ravelstone.Loader = Loader;
  window.Ravelstone.LoadError = LoadError;
})();
