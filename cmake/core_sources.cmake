# SPDX-License-Identifier: GPL-2.0-or-later
# The sources of the program's core library (its subsystems, the construction templates and
# the emulated PC they run on), which every build takes: the desktop and WebAssembly builds
# (CMakeLists.txt) and the fuzz targets (fuzz/CMakeLists.txt). VELDRAN_ROOT is the source tree.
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
