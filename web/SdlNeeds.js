// SDL's audio and event code calls these helpers from its own JavaScript, which the linker
// cannot see; naming them as dependencies here makes the link include them.
mergeInto(LibraryManager.library, {
  ravelstone_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  ravelstone_sdl_needs: function () {},
});
