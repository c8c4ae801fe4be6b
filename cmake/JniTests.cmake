# The tests that run Java: the JNI bridge's (with a small fixture of host classes compiled into
# the build folder, never into the shipping jar) and the journeys that play on the Java host.
# Under the sanitizers the JVM's own SIGSEGV handler must stay in charge (it uses the signal for
# null checks and safepoints), so AddressSanitizer leaves that signal to it.
set(QUORVEL_JNI_FIXTURE_JAR ${CMAKE_BINARY_DIR}/java/jni-test-fixture.jar)
file(GLOB_RECURSE jni_fixture_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jni/fixture/*.java)
if(jni_fixture_sources)
  add_jar(jni_test_fixture SOURCES ${jni_fixture_sources} OUTPUT_NAME jni-test-fixture
          OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
endif()

# quorvel_java_tests(TARGET OUT_PROPERTIES): sets TARGET up to run Java and names the test
# properties its tests need in OUT_PROPERTIES
function(quorvel_java_tests target out)
  if(TARGET jni_test_fixture)
    add_dependencies(${target} jni_test_fixture)
  endif()
  target_compile_definitions(${target} PRIVATE QUORVEL_JNI_FIXTURE_JAR="${QUORVEL_JNI_FIXTURE_JAR}")
  set(properties)
  if(QUORVEL_SANITIZE)
    set(properties ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1")
  endif()
  set(${out} ${properties} PARENT_SCOPE)
endfunction()
