<?xml version="1.0" encoding="UTF-8"?>
<Sonvela releaseVersion="7">
  <SliderData timestamp="0" allLabelsSameWidth="true" showNoteName="true" showFrequency="false" hideMiddleLabels="false" highlightNoteBoundaries="false" playTopLabels="false" playBottomLabels="true" playbackPlay="false" showSliders="true" drawOnlyUndertoneOctaves="false" hitTolerancePx="3" highlightMatchingLines="true" highlightToleranceHz="0.01" dataPointOutputFile="" temporal="false" name="" numSliders="0">
    <FileFormat channelType="7"/>
  </SliderData>
</Sonvela>