// The page decides how many pixels the game draws per CSS pixel (shell.js caps a phone's
// pixel ratio and the drawing size); SDL asks through this function at every resize.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    return Module.page && Module.page.drawingRatio ? Module.page.drawingRatio()
                                                   : (window.devicePixelRatio || 1);
  },
});
