# Warnings and sanitizers for the project's own targets; outside headers are included as system headers.
function(glowstonetrek_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(GLOWSTONETREK_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()
