# Most of a fresh build is the compiler reading the same headers (the standard library's, Qt's)
# once per file. A unity build reads them once per batch of files; each file stays on its own in
# the tree. The sanitize preset builds file by file, so every file keeps including what it uses.
option(TESSLAR_UNITY_BUILD "Compile each library's files in batches" ON)

# BATCH_SIZE 0 puts all of a target's files in one batch.
function(tesslar_unity_build target batch_size)
  if(TESSLAR_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch_size})
  endif()
endfunction()
