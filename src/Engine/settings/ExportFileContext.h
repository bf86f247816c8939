#pragma once
// The recording that one data export is named after: its folder, its base
// name, the exported frame range and its sample rate. Built by the export for
// one run and handed to the naming rules of the export options; a plain
// value, any thread.
#include <QString>

#include <string>

class ExportFileContext
{
public:
    // recordingPath: UTF-8. folder = the recording's absolute folder with
    // forward slashes and a trailing '/'; baseName = its file name up to the
    // first '.'.
    ExportFileContext(const std::string& recordingPath, int firstFrame, int lastFrame, int sampleRate);

    QString folder;
    QString baseName;
    int range[2];
    int sampleRate;
};
