# The browser build, configured by emcmake from scripts/web.sh: the game
# (quillex.html) and the headless runner (quillex-sim.html, for the browser
# check), linked with the static SDL2, SDL2_image, SDL2_mixer, libvorbis and
# libogg that scripts/web-deps.sh built from Debian's sources. Emscripten's
# ports stay off: nothing is fetched while building.
set(QX_WEB_DEPS ${CMAKE_SOURCE_DIR}/build-web/deps/prefix CACHE PATH
  "Prefix holding the browser builds of SDL2 and the libraries it uses")
set(QX_WEB_CONTENT ${CMAKE_SOURCE_DIR}/build/share/quillex CACHE PATH
  "Content pack forged by the native build, packed beside the page")

file(GLOB QX_SDL_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp src/platform/sdl/web/*.cpp)
add_library(quillex_sdl STATIC ${QX_SDL_SOURCES})
target_include_directories(quillex_sdl PUBLIC ${QX_WEB_DEPS}/include/SDL2 ${QX_WEB_DEPS}/include)
target_link_libraries(quillex_sdl PUBLIC quillex_core
  ${QX_WEB_DEPS}/lib/libSDL2_mixer.a ${QX_WEB_DEPS}/lib/libSDL2_image.a
  ${QX_WEB_DEPS}/lib/libvorbisfile.a ${QX_WEB_DEPS}/lib/libvorbis.a ${QX_WEB_DEPS}/lib/libogg.a
  ${QX_WEB_DEPS}/lib/libSDL2.a)

# Common to both pages: no ports, memory that grows with the content, the
# content pack where the programs look for it. The pack travels and stays in
# memory compressed (LZ4, a file opened is unpacked as it is read): its
# pictures are mostly uncompressed BMPs, which shrink to two fifths.
set(QX_WEB_LINK -sUSE_SDL=0 -sMINIFY_HTML=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=FS -sLZ4=1
  "SHELL:--preload-file ${QX_WEB_CONTENT}@/content")

add_executable(quillex src/app/web_main.cpp)
set_target_properties(quillex PROPERTIES SUFFIX .html)
target_link_libraries(quillex PRIVATE quillex_sdl)
# The game's nested title, stage and frame loops stay as they are: each
# present unwinds to the browser and comes back (asyncify).
target_link_options(quillex PRIVATE ${QX_WEB_LINK} -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536
  -lidbfs.js -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/sdl/web/sdl_helpers.js"
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/packaging/web/quillex.html")
set_property(TARGET quillex APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/web/quillex.html
  ${CMAKE_SOURCE_DIR}/src/platform/sdl/web/sdl_helpers.js)

# The runner runs to its end at once; the page passes its arguments.
add_executable(quillex-sim src/app/sim_main.cpp)
set_target_properties(quillex-sim PROPERTIES SUFFIX .html)
target_link_libraries(quillex-sim PRIVATE quillex_core)
target_link_options(quillex-sim PRIVATE ${QX_WEB_LINK} -sEXIT_RUNTIME=1
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/tests/replays@/replays"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/demo@/demo"
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/packaging/web/sim.html")
set_property(TARGET quillex-sim APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/web/sim.html)
