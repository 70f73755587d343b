set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Woverloaded-virtual)
# Content tables name only the fields that differ from the defaults.
add_compile_options(-Wno-missing-field-initializers)
# g++ 12 reports overlaps and overruns that cannot happen inside std::string and std::vector.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
# Twin runs are compared exactly, so arithmetic must not depend on what the optimiser fuses.
add_compile_options(-ffp-contract=off)

if(KORVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()
if(KORVEL_SANITIZE OR KORVEL_CHECKS)
  # The engine recounts what it keeps by hand, once a frame (platform/core/Checks.h).
  add_compile_definitions(KORVEL_CHECKS)
endif()

# Neither is needed; both shorten a rebuild.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
