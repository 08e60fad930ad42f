# SPDX-License-Identifier: GPL-2.0-or-later
# The WebAssembly build (emcmake cmake): the page in site/, and the headless runner and the
# sealing tool as programs for node.
find_program(VELDRAN_NODE NAMES node nodejs REQUIRED)

# The page's size counts more than its speed here (a key costs well under a millisecond):
# optimised for size across the whole program at its link.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz -flto")

# zlib and libpng are not at hand: the CRC-32 and the PNG writer are the web build's own. It
# runs no helper programs either: nec2c's output is never there to be read.
veldran_add_core(hosts/web/web_crc32.cpp hosts/web/no_wire_output.cpp)
target_include_directories(veldran_core PUBLIC ${PROJECT_SOURCE_DIR}/hosts/web/zlib)
# The pattern file's JSON library from the system's headers, in a directory that holds it
# alone: the WebAssembly build must not search the system's include directory.
get_target_property(VELDRAN_JSON_INCLUDE nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES)
list(GET VELDRAN_JSON_INCLUDE 0 VELDRAN_JSON_INCLUDE)  # the package may name it twice
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/json-include)
file(CREATE_LINK ${VELDRAN_JSON_INCLUDE}/nlohmann ${CMAKE_BINARY_DIR}/json-include/nlohmann SYMBOLIC)
target_include_directories(veldran_core SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/json-include)
# WebAssembly has no floating-point traps: every division is checked for a zero divisor
# instead (pc/fault_trap_none.cpp takes the checks' calls). A run ends by unwinding with a
# C++ exception, which emscripten catches only when asked.
target_compile_options(veldran_core PRIVATE -fsanitize=integer-divide-by-zero,float-divide-by-zero)
target_compile_options(veldran_core PUBLIC -fexceptions)
target_link_options(veldran_core PUBLIC -fexceptions)
veldran_add_picture(hosts/web/web_png_writer.cpp)

# What the hosts share, with the templates' SVG renderer of their own in place of cairo's
# files; the page links it alone, the headless runner also the pictures of its dumps.
# WebAssembly has no child processes: the helper programs are unavailable there.
veldran_add_host_common(hosts/web/no_helper_process.cpp hosts/web/plain_template_files.cpp)
veldran_add_headless()

# Programs run by node on the real file system. Node 20's built-in fetch breaks this
# emscripten's asynchronous loading, so these compile their module synchronously.
set(VELDRAN_NODE_LINK -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0
    -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
target_link_options(veldran-headless PRIVATE ${VELDRAN_NODE_LINK})
add_executable(veldran-seal-wasm tools/seal_wasm.cpp shell/integrity.cpp hosts/web/web_crc32.cpp)
target_include_directories(veldran-seal-wasm PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/hosts/web/zlib)
target_link_options(veldran-seal-wasm PRIVATE ${VELDRAN_NODE_LINK})
add_executable(veldran-fault-probe tests/web/fault_probe.cpp)
target_link_libraries(veldran-fault-probe PRIVATE veldran_core)
target_compile_options(veldran-fault-probe PRIVATE -fsanitize=integer-divide-by-zero,float-divide-by-zero)
target_link_options(veldran-fault-probe PRIVATE ${VELDRAN_NODE_LINK})

set(VELDRAN_SITE ${CMAKE_BINARY_DIR}/site)
add_executable(veldran
  hosts/web/main.cpp hosts/web/web_audio.cpp hosts/web/web_canvas.cpp hosts/web/web_clock.cpp
  hosts/web/web_host.cpp hosts/web/web_keys.cpp hosts/web/web_storage.cpp hosts/web/web_template.cpp
  hosts/web/web_pattern.cpp)
target_link_libraries(veldran PRIVATE veldran_host_common)
set_target_properties(veldran PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELDRAN_SITE})
# The program's waits give the browser control through ASYNCIFY; the directory lives in
# IndexedDB through IDBFS.
target_link_options(veldran PRIVATE -sENVIRONMENT=web -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=0)

# The page: its files, the zip library its "Download all" loads (pinned in package.json,
# installed by npm ci), the licence as text and the source; then the service worker stamped with
# the build's files.
set(VELDRAN_FFLATE ${PROJECT_SOURCE_DIR}/node_modules/fflate/esm/browser.js)
if(NOT EXISTS ${VELDRAN_FFLATE})
  message(FATAL_ERROR "${VELDRAN_FFLATE} is missing: run npm ci in ${PROJECT_SOURCE_DIR}")
endif()
file(GLOB VELDRAN_PAGE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/hosts/web/page/*)
# page/package.json only tells node that the folder's .js files are ES modules; the site needs it not.
list(FILTER VELDRAN_PAGE_FILES EXCLUDE REGEX "/package\\.json$")
list(APPEND VELDRAN_PAGE_FILES ${PROJECT_SOURCE_DIR}/desktop/veldran.svg
     ${PROJECT_SOURCE_DIR}/desktop/veldran.png)
add_custom_command(TARGET veldran POST_BUILD
  COMMAND ${VELDRAN_NODE} $<TARGET_FILE:veldran-seal-wasm> ${VELDRAN_SITE}/veldran.wasm)
add_dependencies(veldran veldran-seal-wasm)
add_custom_target(veldran-page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELDRAN_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELDRAN_PAGE_FILES} ${VELDRAN_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELDRAN_FFLATE} ${VELDRAN_SITE}/fflate.js
  # As .txt, which any server sends as text for the browser to show.
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/COPYING ${VELDRAN_SITE}/COPYING.txt
  COMMAND ${PROJECT_SOURCE_DIR}/hosts/web/pack_source.sh ${PROJECT_SOURCE_DIR} ${VELDRAN_SITE}/veldran-source.tar.gz
  COMMAND ${VELDRAN_NODE} ${PROJECT_SOURCE_DIR}/hosts/web/stamp_build.js ${VELDRAN_SITE})
add_dependencies(veldran-page veldran)
