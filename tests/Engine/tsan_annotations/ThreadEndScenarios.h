#pragma once
// The child-process side of the thread-end test: one QThread's life per
// scenario, named in this environment variable.
constexpr const char* threadEndScenarioVariable = "SONVELA_THREAD_END_SCENARIO";

// Runs the scenario and answers the process's exit code (a report ends the
// process before); unknown names give 2.
int runThreadEndScenario(const char* name);
