# Most of a fresh build is the compiler reading the same headers (the standard library's, Qt's)
# once per file. A unity build reads them once per batch of files; each file stays on its own in
# the tree. The sanitize preset builds file by file, so every file keeps including what it uses.
option(TESSLAR_UNITY_BUILD "Compile each library's files in batches" ON)

# Splits the target's files into that many batches of about the same size.
function(tesslar_unity_batches target batches)
  if(TESSLAR_UNITY_BUILD)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  endif()
endfunction()
