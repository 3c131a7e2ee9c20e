# The libraries of the browser build, from the prefix web/build-deps.sh installs into, under the
# names the desktop build gives them, so the engine links them the same way on both.
set(RAVELSTONE_WEB_PREFIX "" CACHE PATH "where web/build-deps.sh installed the libraries")
if(NOT EXISTS ${RAVELSTONE_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "RAVELSTONE_WEB_PREFIX (${RAVELSTONE_WEB_PREFIX}) holds no libraries; "
                      "run web/build-deps.sh (make web does)")
endif()
set(web_lib ${RAVELSTONE_WEB_PREFIX}/lib)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${RAVELSTONE_WEB_PREFIX}/include/SDL2
                                                     ${RAVELSTONE_WEB_PREFIX}/include)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${web_lib}/libSDL2_mixer.a ${web_lib}/libSDL2_ttf.a ${web_lib}/libSDL2_image.a
  ${web_lib}/libwebp.a ${web_lib}/libfreetype.a ${web_lib}/libSDL2.a)
add_library(pugixml::pugixml INTERFACE IMPORTED)
target_include_directories(pugixml::pugixml INTERFACE ${RAVELSTONE_WEB_PREFIX}/include)
target_link_libraries(pugixml::pugixml INTERFACE ${web_lib}/libpugixml.a)
add_library(PkgConfig::UNIBREAK INTERFACE IMPORTED)
target_include_directories(PkgConfig::UNIBREAK INTERFACE ${RAVELSTONE_WEB_PREFIX}/include)
target_link_libraries(PkgConfig::UNIBREAK INTERFACE ${web_lib}/libunibreak.a)
