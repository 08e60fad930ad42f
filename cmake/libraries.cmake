# SPDX-License-Identifier: GPL-2.0-or-later
# The libraries and the headless runner that every build makes, each from the sources all
# builds share (core_sources.cmake) and the few that are the build's own, which the build
# passes: the desktop build (CMakeLists.txt) and the WebAssembly build (hosts/web/web.cmake)
# each name their own, so that neither takes a source out of the other's list.

# The program (its subsystems) and the emulated PC it runs on, which every host and test
# links; the arguments are the build's own sources.
function(veldran_add_core)
  add_library(veldran_core STATIC ${VELDRAN_CORE_SOURCES} ${ARGN})
  target_include_directories(veldran_core PUBLIC ${VELDRAN_ROOT})
endfunction()

# The PNG pictures of the screen, for the headless dumps and the window's screenshots; the
# argument is the build's PNG writer.
function(veldran_add_picture png_writer)
  add_library(veldran_picture STATIC ${VELDRAN_ROOT}/hosts/picture/screen_picture.cpp
                                     ${png_writer})
  target_link_libraries(veldran_picture PUBLIC veldran_core)
endfunction()

# What the hosts share; the arguments are the build's own sources, how a helper program runs
# among them.
function(veldran_add_host_common)
  add_library(veldran_host_common STATIC ${VELDRAN_HOST_COMMON_SOURCES} ${ARGN})
  target_link_libraries(veldran_host_common PUBLIC veldran_core)
endfunction()

# The headless runner: a library for the tests, a program for scripts.
function(veldran_add_headless)
  file(GLOB sources CONFIGURE_DEPENDS ${VELDRAN_ROOT}/hosts/headless/*.cpp)
  list(REMOVE_ITEM sources ${VELDRAN_ROOT}/hosts/headless/main.cpp)
  add_library(veldran_headless_lib STATIC ${sources})
  target_link_libraries(veldran_headless_lib
                        PUBLIC veldran_core veldran_picture veldran_host_common)
  add_executable(veldran-headless ${VELDRAN_ROOT}/hosts/headless/main.cpp)
  target_link_libraries(veldran-headless PRIVATE veldran_headless_lib)
endfunction()
