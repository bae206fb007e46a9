# The version project() declares, as a header every program can include:
# link the interface library vkversion and include "vek_version.h".
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${CMAKE_BINARY_DIR}/generated/vek_version.h
               @ONLY)
add_library(vkversion INTERFACE)
target_include_directories(vkversion INTERFACE ${CMAKE_BINARY_DIR}/generated)
