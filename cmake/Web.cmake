# The browser build. The toolchain's C++ library has no <coroutine> of its own: web/include does.
target_include_directories(pipit_platform SYSTEM BEFORE PUBLIC ${CMAKE_SOURCE_DIR}/web/include)
foreach(target pipit_platform pipit_game pipit)
  target_compile_options(${target} PRIVATE -fexceptions)
endforeach()

set_target_properties(pipit PROPERTIES SUFFIX ".js")
target_link_options(pipit PRIVATE
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sFETCH=1
  -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  # SDL's audio resumes the browser's audio context on the first touch through these (a file:
  # their names start with a dollar sign, which no shell line keeps).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content")
set_property(TARGET pipit APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/content/project.json
             ${CMAKE_SOURCE_DIR}/web/library-functions.json)
