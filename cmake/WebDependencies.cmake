# The browser build's libraries, as imported targets under the names the desktop build uses.
# The C libraries were built with emscripten from Debian's sources into one prefix
# (scripts/web-deps); header-only libraries come from the machine's Debian packages, each seen
# through a folder of its own so that no other host header reaches the wasm compiler. OpenAL,
# fetch, IndexedDB and the HTML5 events are emscripten's own.
set(GLOSSRING_WEB_DEPS "" CACHE PATH "Prefix holding the emscripten builds of SDL2, SDL2_ttf, FreeType, SQLite and zlib")
if(NOT EXISTS "${GLOSSRING_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "GLOSSRING_WEB_DEPS (${GLOSSRING_WEB_DEPS}) holds no web build of the libraries; scripts/build-web makes it")
endif()

function(glossring_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${GLOSSRING_WEB_DEPS}/lib/${file}
    INTERFACE_INCLUDE_DIRECTORIES "${ARGN}")
endfunction()
glossring_web_library(ZLIB::ZLIB libz.a ${GLOSSRING_WEB_DEPS}/include)
glossring_web_library(SQLite::SQLite3 libsqlite3.a ${GLOSSRING_WEB_DEPS}/include)
glossring_web_library(Freetype::Freetype libfreetype.a ${GLOSSRING_WEB_DEPS}/include/freetype2)
glossring_web_library(SDL2::SDL2 libSDL2.a ${GLOSSRING_WEB_DEPS}/include)
glossring_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a ${GLOSSRING_WEB_DEPS}/include)
set_target_properties(SDL2_ttf::SDL2_ttf PROPERTIES INTERFACE_LINK_LIBRARIES "SDL2::SDL2;Freetype::Freetype")

# Header-only libraries through folders holding nothing but their own headers.
set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
function(glossring_host_headers target folder)
  file(MAKE_DIRECTORY ${host_headers}/${folder})
  file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers}/${folder})
endfunction()
glossring_host_headers(nlohmann_json::nlohmann_json nlohmann)
glossring_host_headers(CLI11::CLI11 CLI)
# ICU's UTF-8/UTF-16 macros only: case mapping goes to the browser (CaseMappingBrowser.cpp).
glossring_host_headers(ICU::uc unicode)

add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)
add_library(PkgConfig::OPENAL INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::OPENAL PROPERTIES INTERFACE_LINK_LIBRARIES "-lopenal")
