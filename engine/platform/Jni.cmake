# Real JNI calls (JniCallTarget) are compiled when a JDK's headers are found. Only the headers
# are needed: a JVM that loads the program hands over its JavaVM, nothing links against it.
option(RAVELSTONE_JNI "Build the JNI implementation of the Java bridge when a JDK is present" ON)
if(RAVELSTONE_JNI)
  # Debian has no default-java link unless the default-jdk package is installed; find the JDK
  # from the javac on the PATH instead.
  if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    find_program(RAVELSTONE_JAVAC javac)
    if(RAVELSTONE_JAVAC)
      file(REAL_PATH ${RAVELSTONE_JAVAC} javac_path)
      cmake_path(GET javac_path PARENT_PATH java_bin)
      cmake_path(GET java_bin PARENT_PATH JAVA_HOME)
    endif()
  endif()
  find_package(JNI QUIET)
  if(JAVA_INCLUDE_PATH AND JAVA_INCLUDE_PATH2)
    target_include_directories(engine SYSTEM ${scope} ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
    target_compile_definitions(engine ${scope} RAVELSTONE_HAVE_JNI=1)
    message(STATUS "Java bridge: JNI implementation enabled (${JAVA_INCLUDE_PATH})")
  else()
    message(STATUS "Java bridge: no JDK headers found; desktop table only")
  endif()
endif()
