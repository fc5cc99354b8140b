# Our own targets build with every warning on; third-party headers come in as system headers.
# Warnings stop our own builds (the presets, `make test`, CI) and never anyone else's: another
# compiler or build type may warn where ours does not.
option(TESSLAR_WARNINGS_AS_ERRORS "Treat the compiler's warnings as errors" OFF)

function(tesslar_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8 $<$<BOOL:${TESSLAR_WARNINGS_AS_ERRORS}>:/WX>)
    # The C library's own calls are meant; MSVC would have its _s variants instead.
    target_compile_definitions(${target} PRIVATE _CRT_SECURE_NO_WARNINGS)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
                                             $<$<BOOL:${TESSLAR_WARNINGS_AS_ERRORS}>:-Werror>)
  endif()
endfunction()
