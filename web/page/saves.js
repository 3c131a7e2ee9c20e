// SaveStore: keeps the game's settings folder in the browser. Every save the game writes is
// copied into IndexedDB (one copy at a time, a request during one runs after it); when the page
// is hidden or closed the folder is also written synchronously into localStorage, because an
// IndexedDB copy started then may never finish. Each copy carries a generation number, and at
// start the newer of the two is taken. A copy that fails (storage full, cleared, closed, denied)
// reports the failure, reopens the database and is tried again until one lands.
(function () {
  "use strict";
  var DATABASE = "ravelstone";
  var TABLE = "saves";
  var KEY = "folder";
  var LOCAL_KEY = "ravelstone.save";
  var RETRY_MS = 3000;

  function SaveStore(fs, dir, events) {
    this.fs = fs;
    this.dir = dir;
    this.events = events; // failed(problem), landed(), persisted()
    this.database = null;
    this.generation = 0;
    this.busy = false;
    this.again = false;
    this.failing = false;
    this.stopped = false;
    this.retryTimer = null;
    this.waiters = [];
  }

  SaveStore.prototype.open = function (version) {
    var store = this;
    if (store.database) {
      return Promise.resolve(store.database);
    }
    return new Promise(function (resolve, reject) {
      var request;
      try {
        request = version ? indexedDB.open(DATABASE, version) : indexedDB.open(DATABASE);
      } catch (error) {
        reject(error);
        return;
      }
      request.onupgradeneeded = function () {
        if (!request.result.objectStoreNames.contains(TABLE)) {
          request.result.createObjectStore(TABLE);
        }
      };
      request.onsuccess = function () {
        var database = request.result;
        // A database without the table (made by someone else): a version up creates it.
        if (!database.objectStoreNames.contains(TABLE)) {
          var next = database.version + 1;
          database.close();
          resolve(store.open(next));
          return;
        }
        // Cleared storage or another version closes it: the next copy opens it again.
        database.onclose = database.onversionchange = function () {
          database.close();
          if (store.database === database) {
            store.database = null;
          }
        };
        store.database = database;
        resolve(database);
      };
      request.onerror = function () {
        reject(request.error);
      };
      request.onblocked = function () {
        reject(new Error("the save database is blocked by another page"));
      };
    });
  };

  // Runs one request on the table; settles on the transaction's end, whichever way it ends.
  SaveStore.prototype.transact = function (mode, work) {
    var store = this;
    return store.open().then(function (database) {
      return new Promise(function (resolve, reject) {
        var transaction;
        var result;
        try {
          transaction = database.transaction(TABLE, mode);
          var request = work(transaction.objectStore(TABLE));
          request.onsuccess = function () {
            result = request.result;
          };
        } catch (error) {
          store.database = null;
          reject(error);
          return;
        }
        transaction.oncomplete = function () {
          resolve(result);
        };
        transaction.onerror = function (event) {
          event.preventDefault();
        };
        transaction.onabort = function () {
          reject(transaction.error || new Error("the save was aborted"));
        };
      });
    });
  };

  SaveStore.prototype.readFolder = function () {
    var files = {};
    var fs = this.fs;
    var dir = this.dir;
    fs.readdir(dir).forEach(function (name) {
      var path = dir + "/" + name;
      if (name !== "." && name !== ".." && fs.isFile(fs.stat(path).mode)) {
        files[name] = fs.readFile(path);
      }
    });
    return files;
  };

  SaveStore.prototype.writeFolder = function (files) {
    var fs = this.fs;
    var dir = this.dir;
    Object.keys(files).forEach(function (name) {
      fs.writeFile(dir + "/" + name, files[name]);
    });
  };

  function localCopy() {
    try {
      var text = localStorage.getItem(LOCAL_KEY);
      if (!text) {
        return null;
      }
      var saved = JSON.parse(text);
      var files = {};
      Object.keys(saved.files).forEach(function (name) {
        var bytes = atob(saved.files[name]);
        var data = new Uint8Array(bytes.length);
        for (var i = 0; i < bytes.length; ++i) {
          data[i] = bytes.charCodeAt(i);
        }
        files[name] = data;
      });
      return { generation: saved.generation, files: files };
    } catch (error) {
      console.warn("the quick copy of the saved game cannot be read:", error);
      return null;
    }
  }

  // The newer of the two copies into the folder; resolves with the generation taken.
  SaveStore.prototype.load = function () {
    var store = this;
    return store.transact("readonly", function (table) {
      return table.get(KEY);
    }).catch(function (error) {
      console.warn("cannot read the saved game from IndexedDB:", error);
      return null;
    }).then(function (kept) {
      var quick = localCopy();
      var chosen = kept;
      if (quick && (!kept || quick.generation > kept.generation)) {
        chosen = quick;
      }
      if (chosen) {
        store.generation = chosen.generation;
        store.writeFolder(chosen.files);
      }
      return store.generation;
    });
  };

  // The folder as it is now, into IndexedDB.
  SaveStore.prototype.persist = function () {
    var store = this;
    if (store.stopped) {
      return;
    }
    if (store.busy) {
      store.again = true;
      return;
    }
    clearTimeout(store.retryTimer);
    store.busy = true;
    var record = { generation: ++store.generation, files: store.readFolder() };
    store.transact("readwrite", function (table) {
      return table.put(record, KEY);
    }).then(function () {
      if (store.failing) {
        store.failing = false;
        store.events.landed();
      }
    }, function (error) {
      console.error("cannot keep the saved game in this browser:", error);
      store.database = null;
      store.failing = true;
      store.events.failed(String(error && error.name || error));
      store.retryTimer = setTimeout(function () {
        store.persist();
      }, RETRY_MS);
    }).then(function () {
      store.busy = false;
      if (store.again) {
        store.again = false;
        store.persist();
      } else if (!store.failing) {
        store.waiters.splice(0).forEach(function (waiter) { waiter(); });
        store.events.persisted();
      }
    });
  };

  // The folder, synchronously, into localStorage (the page is being hidden or closed), and
  // the IndexedDB copy started too in case it has time to finish.
  SaveStore.prototype.flush = function () {
    if (this.stopped) {
      return;
    }
    var files = this.readFolder();
    var encoded = {};
    Object.keys(files).forEach(function (name) {
      var data = files[name];
      var bytes = "";
      for (var i = 0; i < data.length; ++i) {
        bytes += String.fromCharCode(data[i]);
      }
      encoded[name] = btoa(bytes);
    });
    var generation = ++this.generation;
    try {
      localStorage.setItem(LOCAL_KEY, JSON.stringify({ generation: generation, files: encoded }));
    } catch (error) {
      console.error("cannot write the quick copy of the saved game:", error);
      this.failing = true;
      this.events.failed(String(error && error.name || error));
    }
    this.persist();
  };

  // Once every copy asked for has landed (or at once when none is running).
  SaveStore.prototype.whenPersisted = function (callback) {
    if (this.busy || this.failing) {
      this.waiters.push(callback);
    } else {
      callback();
    }
  };

  // Another tab plays now: this one writes nothing more.
  SaveStore.prototype.stop = function () {
    this.stopped = true;
    clearTimeout(this.retryTimer);
  };

  window.Ravelstone = window.Ravelstone || {};
  window.Ravelstone.SaveStore = SaveStore;
})();
