# cmake -DBC_MODULES_FILE=... -DPROBE_SOURCE=... -DPROBE_BINARY=... -DGENERATOR=... -P library_cycles_test.cmake
# Configures the probe project without and with a cycle: the first must pass
# with each library after those it depends on, the second must fail and name
# the cycle it found.

function(configure_probe cycle result_var output_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -G ${GENERATOR} -S ${PROBE_SOURCE} -B ${PROBE_BINARY}/cycle_${cycle}
            -DBC_MODULES_FILE=${BC_MODULES_FILE} -DPROBE_CYCLE=${cycle}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${PROBE_BINARY})

configure_probe(OFF result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The probe without a cycle failed to configure:\n${output}")
endif()
if(NOT output MATCHES "Library order: probe_d;probe_b;probe_c;probe_a\n")
  message(FATAL_ERROR "The probe's libraries are out of dependency order:\n${output}")
endif()

configure_probe(ON result output)
if(result EQUAL 0)
  message(FATAL_ERROR "The probe with a cycle configured:\n${output}")
endif()
if(NOT output MATCHES "Library dependency cycle: probe_a -> probe_b -> probe_d -> probe_a")
  message(FATAL_ERROR "The probe failed without naming its cycle:\n${output}")
endif()
