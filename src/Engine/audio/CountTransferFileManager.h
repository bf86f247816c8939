#pragma once
// The file model of a save's dry run: it keeps only the length of every
// numbered file and adds up the frames that copyFrames would move, so that
// the real run can show an exact percentage.
//
// Made by the save from the real file model (or from none), used on the GUI
// thread for the length of one dry run and thrown away. New file numbers
// continue from the real model's next number, and lengths change by the same
// cuts and truncations as the real files would, so the count is the real
// run's. Nothing here touches a file or fails.
#include "audio/FileManagerBase.h"

#include <cstdint>
#include <map>

class CountTransferFileManager : public FileManagerBase
{
public:
    explicit CountTransferFileManager(const FileManagerBase* source = nullptr);

    bool removeRanges(int32_t file, const FrameRange::List& ranges) override;
    int32_t addTempFile() override;
    bool copyFrames(int32_t source, int32_t sourceStart, int32_t target, int32_t targetStart, int32_t count,
                    CopyProgress* progress) override;
    void setFileReadOnly(int32_t, bool) override {}
    bool isFileReadOnly(int32_t) const override { return false; }
    int32_t getFileFrameCount(int32_t file) const override;
    bool setFileLength(int32_t file, int32_t count) override;
    int32_t getFileLengths(std::map<int32_t, int32_t>&, int32_t& nextNumber) const override { return nextNumber; }
    BlockList* getBlockList() override { return nullptr; }

    // The frames counted by copyFrames so far.
    int32_t getTotal() const { return total; }

private:
    std::map<int32_t, int32_t> lengths;
    int32_t nextFileNumber = 0;
    int32_t total = 0;
};
