# Settings of the browser build (emcmake; see scripts/build-web), apart from the desktop's.
# Emscripten leaves C++ exceptions off unless asked, and its libc++ knows coroutines only as
# <experimental/coroutine>: a <coroutine> of our own maps them, and its clang's warning that the
# experimental names go away in a later version is silenced for this build alone. Its libc++
# converts only whole numbers in <charconv>: a <charconv> of our own adds the floating forms.
set(GLOSSRING_TESTS OFF CACHE BOOL "" FORCE)
set(GLOSSRING_BENCH OFF CACHE BOOL "" FORCE)
set(GLOSSRING_FUZZ OFF CACHE BOOL "" FORCE)
# A routine that awaits another hands over to it with a tail call (symmetric transfer), which
# WebAssembly has as its tail-call feature (every current browser engine).
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/src/platform/web/shim)
