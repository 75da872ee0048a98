# Warnings and sanitizers for the project's own targets; outside headers are included as system headers.
# The fuzz build instruments every library for libFuzzer's coverage as well; its targets link
# libFuzzer itself (fuzz/CMakeLists.txt).
function(glowstonetrek_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(GLOWSTONETREK_SANITIZE OR GLOWSTONETREK_FUZZ)
    # A sanitizer's report names functions, files and lines, which line tables give; fuller debug
    # information only makes the build slower.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
      -g1)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(GLOWSTONETREK_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()
