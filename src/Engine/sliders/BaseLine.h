#pragma once
// The common base of the marks drawn across the analysis views (slider
// lines and rulers); it carries nothing itself.
class BaseLine
{
public:
    BaseLine() = default;
    BaseLine(const BaseLine&) = default;
    BaseLine& operator=(const BaseLine&) = default;
    virtual ~BaseLine();
};
