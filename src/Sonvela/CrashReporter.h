#pragma once
// Crash catching for the whole process. setUpCrashReporter is called by the
// entry point twice at most: with pendingReportOnly to offer a report the
// last run left (after "--crash"), and without it for a normal start, which
// also enables catching. Answers whether catching is enabled.
//
// This build enables nothing and finds no report: it answers false, so a
// start goes on exactly as without a reporter. GUI thread only.
bool setUpCrashReporter(bool pendingReportOnly);
