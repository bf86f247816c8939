#pragma once
// The OpenGL painter a frequency view owns: the spectrogram painter or the
// spectrum painter. draw answers true when another batch of data is already
// waiting (the view draws once more, at most twice per frame). The upload
// counter adds every byte the painter sends to the GPU (texture rows and
// buffers), so that a frame without new data can be seen to send none.
// GUI thread, the view's context current from the first draw on.
#include <cstdint>

class FreqViewGLPainterBase
{
public:
    virtual ~FreqViewGLPainterBase() = default;
    virtual void setViewportSize(int width, int height, double devicePixelRatio) = 0;
    virtual bool draw() = 0;
    virtual bool drawsSpectrum() const = 0;
    virtual void updateColors() = 0;
    virtual bool isFrequencyVertical() const = 0;

    int64_t getUploadedBytes() const { return uploadedBytes; }
    void resetUploadedBytes() { uploadedBytes = 0; }

protected:
    void countUpload(int64_t bytes) { uploadedBytes += bytes; }

private:
    int64_t uploadedBytes = 0;
};
