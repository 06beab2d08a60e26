# Reading and writing the number box: pure functions on QtCore, no widgets,
# so the tests and the fuzzer can use them without a window.
add_library(number_text STATIC ${CMAKE_CURRENT_LIST_DIR}/number_text.cpp)
target_include_directories(number_text PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(number_text PUBLIC Qt6::Core)
