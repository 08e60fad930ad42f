# SPDX-License-Identifier: GPL-2.0-or-later
# The sources of the program's core library (its subsystems, the construction templates and
# the emulated PC they run on) and of what the hosts share, which every build takes: the
# desktop and WebAssembly builds (CMakeLists.txt, hosts/web/web.cmake, through the functions
# of libraries.cmake) and the fuzz targets (fuzz/CMakeLists.txt). VELDRAN_ROOT is the source
# tree. Where a build has a source of its own, the source it stands for is named apart.
file(GLOB_RECURSE VELDRAN_CORE_SOURCES CONFIGURE_DEPENDS
  ${VELDRAN_ROOT}/pc/*.cpp
  ${VELDRAN_ROOT}/shell/*.cpp
  ${VELDRAN_ROOT}/screen/*.cpp
  ${VELDRAN_ROOT}/calc/*.cpp
  ${VELDRAN_ROOT}/radiation/*.cpp
  ${VELDRAN_ROOT}/nec/*.cpp
  ${VELDRAN_ROOT}/calculators/*.cpp
  ${VELDRAN_ROOT}/patterns/*.cpp
  ${VELDRAN_ROOT}/files/*.cpp
  ${VELDRAN_ROOT}/help/*.cpp)
# The templates' own folders (dxf/, cairo/) hold the writers of the desktop builds.
file(GLOB VELDRAN_TEMPLATE_SOURCES CONFIGURE_DEPENDS ${VELDRAN_ROOT}/templates/*.cpp)
list(APPEND VELDRAN_CORE_SOURCES ${VELDRAN_TEMPLATE_SOURCES})
# The reader of nec2c's finished runs, for the builds whose hosts run helper programs; the
# WebAssembly build, which runs none, has a stand-in (hosts/web/no_wire_output.cpp).
set(VELDRAN_WIRE_OUTPUT_SOURCE ${VELDRAN_ROOT}/patterns/wire_output.cpp)
list(REMOVE_ITEM VELDRAN_CORE_SOURCES ${VELDRAN_WIRE_OUTPUT_SOURCE})

# What the hosts share, but for running a helper program as a child process (and ending every
# process it starts), which the WebAssembly build cannot (hosts/web/no_helper_process.cpp).
file(GLOB VELDRAN_HOST_COMMON_SOURCES CONFIGURE_DEPENDS ${VELDRAN_ROOT}/hosts/common/*.cpp)
set(VELDRAN_HELPER_PROCESS_SOURCE ${VELDRAN_ROOT}/hosts/common/helper_process.cpp
                                  ${VELDRAN_ROOT}/hosts/common/process_tree.cpp)
list(REMOVE_ITEM VELDRAN_HOST_COMMON_SOURCES ${VELDRAN_HELPER_PROCESS_SOURCE})
