# The Java bridge's JNI tests: a separate program that starts a JVM, built when the JDK has
# headers, a JVM library and javac. Included from tests/CMakeLists.txt.
if(NOT JAVA_INCLUDE_PATH OR NOT JAVA_JVM_LIBRARY OR NOT RAVELSTONE_JAVAC)
  return()
endif()

# BridgeProbe is on the class path; HiddenProbe only in a directory that a class loader made
# at run time can see.
set(probe_source ${CMAKE_CURRENT_LIST_DIR}/ravelstone/probe/BridgeProbe.java)
set(hidden_source ${CMAKE_CURRENT_LIST_DIR}/hidden/ravelstone/probe/HiddenProbe.java)
set(probe_classes ${CMAKE_CURRENT_BINARY_DIR}/jvm_classes)
set(hidden_classes ${CMAKE_CURRENT_BINARY_DIR}/jvm_hidden_classes)
add_custom_command(
  OUTPUT ${probe_classes}/ravelstone/probe/BridgeProbe.class
         ${hidden_classes}/ravelstone/probe/HiddenProbe.class
  COMMAND ${RAVELSTONE_JAVAC} -d ${probe_classes} ${probe_source}
  COMMAND ${RAVELSTONE_JAVAC} -d ${hidden_classes} ${hidden_source}
  DEPENDS ${probe_source} ${hidden_source}
  COMMENT "Compiling the Java bridge probes")
add_custom_target(jvm_probe DEPENDS ${probe_classes}/ravelstone/probe/BridgeProbe.class
                                    ${hidden_classes}/ravelstone/probe/HiddenProbe.class)

add_executable(jvm_tests ${CMAKE_CURRENT_LIST_DIR}/JniCallTargetTest.cpp)
add_dependencies(jvm_tests jvm_probe)
target_link_libraries(jvm_tests PRIVATE engine ${JAVA_JVM_LIBRARY} GTest::gtest_main)
target_compile_definitions(jvm_tests PRIVATE RAVELSTONE_JVM_TESTS=1
  RAVELSTONE_JVM_CLASSPATH="${probe_classes}"
  RAVELSTONE_JVM_HIDDEN_CLASSES="${hidden_classes}")
cmake_path(GET JAVA_JVM_LIBRARY PARENT_PATH jvm_library_dir)
set_target_properties(jvm_tests PROPERTIES BUILD_RPATH ${jvm_library_dir})
# The JVM keeps its own allocations to the end and handles its own SIGSEGVs; neither is a fault
# of ours, so leak checking and the sanitizer's SIGSEGV handler are off for this program only.
gtest_discover_tests(jvm_tests
  PROPERTIES LABELS unit
             ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:abort_on_error=1"
  DISCOVERY_TIMEOUT 60)
