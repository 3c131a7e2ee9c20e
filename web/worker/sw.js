// The site's service worker: keeps this build's files (BUILD, written above by the build with
// each file's size and digest) in a cache named after the build, and answers the page's
// requests from it, so the game plays offline. A new build is a new worker with a new cache,
// filled and checked whole before it takes over; the old cache is then deleted, so a page is
// never served an old module beside a new pack.
"use strict";
var CACHE = "ravelstone-" + BUILD.version;
var PREFIX = "ravelstone-";

function hex(buffer) {
  return Array.prototype.map.call(new Uint8Array(buffer), function (byte) {
    return (byte < 16 ? "0" : "") + byte.toString(16);
  }).join("");
}

// A file from the server, kept only when it is whole and what this build wrote.
function fetchChecked(name) {
  var expected = BUILD.files[name];
  return fetch(new Request(name, { cache: "reload" })).then(function (response) {
    if (!response.ok) {
      throw new Error(name + ": error " + response.status);
    }
    return response.clone().arrayBuffer().then(function (body) {
      if (body.byteLength !== expected.size) {
        throw new Error(name + ": " + body.byteLength + " of " + expected.size + " bytes");
      }
      return crypto.subtle.digest("SHA-256", body);
    }).then(function (digest) {
      if (hex(digest) !== expected.sha256) {
        throw new Error(name + ": not the file this build wrote");
      }
      return response;
    });
  });
}

self.addEventListener("install", function (event) {
  event.waitUntil(Promise.all(Object.keys(BUILD.files).map(function (name) {
    return fetchChecked(name).then(function (response) {
      return { name: name, response: response };
    });
  })).then(function (fetched) {
    return caches.open(CACHE).then(function (cache) {
      return Promise.all(fetched.map(function (file) {
        return cache.put(file.name, file.response);
      }));
    });
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf(PREFIX) === 0 && name !== CACHE;
    }).map(function (name) {
      return caches.delete(name);
    }));
  }).then(function () {
    return self.clients.claim();
  }));
});

self.addEventListener("fetch", function (event) {
  var request = event.request;
  var url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== location.origin) {
    return;
  }
  var scope = new URL(self.registration.scope).pathname;
  var name = url.pathname.indexOf(scope) === 0 ? url.pathname.slice(scope.length) : "";
  if (name === "") {
    name = "index.html";
  }
  if (!BUILD.files[name]) {
    return;
  }
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(name);
  }).then(function (cached) {
    return cached || fetch(request);
  }));
});
