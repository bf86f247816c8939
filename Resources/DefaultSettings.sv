<?xml version="1.0" encoding="UTF-8"?>
<Sonvela releaseVersion="7">
  <AmbitusDataTable current="Standard">
    <AmbitusData name="Standard" category="" description="" rangeBorder="3" readOnly="true" isDefault="true" isVisible="true" displayVoiceRanges="true" displayNoteLines="true" showCentDistOnLabels="true" displayMode="0" centRadius="20.0" repeatAllOctaves="false" numTracks="-1">
      <Range name="Bass" center="0.0" period="0.0" octave="0" customColor="16750220" endColor="0" outerStart="73.400000000000006" innerStart="87.299999999999997" innerEnd="294.0" outerEnd="330.0" color="2" track="-1"/>
      <Range name="Tenor" center="0.0" period="0.0" octave="0" customColor="16750220" endColor="0" outerStart="124.0" innerStart="131.0" innerEnd="494.0" outerEnd="587.0" color="2" track="-1"/>
      <Range name="Alto" center="0.0" period="0.0" octave="0" customColor="16750220" endColor="0" outerStart="147.0" innerStart="165.0" innerEnd="784.0" outerEnd="880.0" color="2" track="-1"/>
      <Range name="Soprano" center="0.0" period="0.0" octave="0" customColor="16750220" endColor="0" outerStart="220.0" innerStart="260.0" innerEnd="1047.0" outerEnd="1319.0" color="2" track="-1"/>
      <Range name="Overtones" center="0.0" period="0.0" octave="0" customColor="33023" endColor="0" outerStart="330.0" innerStart="392.0" innerEnd="2349.0" outerEnd="3520.0" color="2" track="-1"/>
    </AmbitusData>
  </AmbitusDataTable>
  <ColorGradientTable current="Standard">
    <ColorGradient name="Standard" readOnly="true" isDefault="true" interpolateColors="1">
      <Sliders>
        <Slider pos="0.0" color="0"/>
        <Slider pos="0.03125" color="0"/>
        <Slider pos="0.0625" color="16711680"/>
        <Slider pos="0.125" color="65280"/>
        <Slider pos="0.25" color="65535"/>
        <Slider pos="0.5" color="33023"/>
        <Slider pos="1.0" color="255"/>
      </Sliders>
      <LinkedColors/>
    </ColorGradient>
  </ColorGradientTable>
  <FontAndColorTable current="Standard">
    <FontAndColorSchema name="Standard" readOnly="true" isDefault="true">
      <Colors>
        <Color name="Selected" value="060CEE"/>
        <Color name="Playing" value="EE0C06"/>
        <Color name="PlaybackPositionLine" value="40FF40" width="1.0"/>
        <Color name="TimeCursorLine" value="707070"/>
        <Color name="SelectionLine" value="FAFAFF" width="2.0"/>
        <Color name="Background" value="060606"/>
        <Color name="EmptyBackground" value="000000"/>
        <Color name="SelectedBackground" value="252525"/>
        <Color name="SpectrumLine" value="7979FF" width="1.0"/>
        <Color name="SpectrumFill" value="8C8CBC"/>
        <Color name="UnfilteredSpectrumLine" value="C8C8C8" width="1.0"/>
        <Color name="AverageSpectrumLine" value="FFFFFF" width="1.65"/>
        <Color name="PitchLine" value="47B6F0" width="3.0"/>
        <Color name="PitchText" value="D6EFFC"/>
        <Color name="TemperedLine" value="323232" width="1.0"/>
        <Color name="IntensityLine" value="424242" width="1.0"/>
        <Color name="MeanPitchLine" value="FF8000" width="1.0"/>
        <Color name="OszillogramLine" value="4153FF" width="1.0"/>
        <Color name="TimeRulerMinMax" value="0018DE"/>
        <Color name="TimeRulerRMS" value="534BE3"/>
        <Color name="WaveViewMinMax" value="4153FF"/>
        <Color name="WaveViewRMS" value="9894EE"/>
        <Color name="TimeRulerBackground" value="3D3C3F"/>
        <Color name="WaveformBackground" value="413C3D"/>
        <Color name="Range Rovarezi" value="727FF8"/>
        <Color name="Range Voice" value="FFC083"/>
        <Color name="StaffViewBackground" value="FAFAFA"/>
        <Color name="StaffViewFont" value="0A0A0A"/>
        <Color name="StaffViewFont2" value="FFFFFF"/>
        <Color name="LabelBackground" value="D1D1D1"/>
        <Color name="FundamentalLabelBackground" value="FFFFFF"/>
        <Color name="LabelText" value="010101"/>
        <Color name="NormalLine" value="FAFAFF" width="1.0"/>
        <Color name="OctaveLine" value="FF0000" width="1.0"/>
        <Color name="MatchingLine" value="00FF00" width="1.0"/>
        <Color name="SizerHandleFill" value="FF0000"/>
        <Color name="ActiveHandleFill" value="161994"/>
        <Color name="SizerHandleFrame" value="FFFFFF"/>
        <Color name="NoteBoundary" value="88A8B0"/>
        <Color name="HighlightedNoteBoundary" value="C8C8C8"/>
        <Color name="RulerLine" value="E6FFE6" width="3.6"/>
        <Color name="FrequencyFilter" value="DCDCFF"/>
        <Color name="DisabledFrequencyFilter" value="9C9C9C"/>
        <Color name="FileMarkerText" value="FFFFFF"/>
        <Color name="Automatic Marker Colors" value="010000"/>
        <Color name="AutoMarker" value="000000"/>
        <Color name="AutoMarkerEdgeLine" value="67652F" width="1.0"/>
        <Color name="PointMarker" value="000000"/>
        <Color name="PointMarkerEdgeLine" value="8F8B29" width="1.0"/>
        <Color name="RangeMarker" value="000000"/>
        <Color name="RangeMarkerEdgeLine" value="524D30" width="1.0"/>
        <Color name="SelectedMarkerEdgeLine" value="F9AF21" width="1.0"/>
        <Color name="MarkerViewBackground" value="FFFFFF"/>
        <Color name="MarkerViewText" value="060606"/>
        <Color name="MarkerViewGroupText" value="2A4E74"/>
        <Color name="ScaleBackground" value="464646"/>
        <Color name="SelectedScaleBackground" value="9E6262"/>
        <Color name="ScaleFont" value="F0F0F0"/>
        <Color name="ScaleTicks" value="E4E4E4"/>
        <Color name="ScaleCenterLine" value="505050" width="1.0"/>
        <Color name="TimeRangeSlider" value="C8C8DC"/>
        <Color name="WindowDivider" value="0A0A0A"/>
        <Color name="VowelChartBackground" value="464646"/>
        <Color name="VowelChartInvalidBackground" value="3A3A3A"/>
        <Color name="CursorLine" value="F0ECEC" width="1.0"/>
        <Color name="BackgroundLine" value="758379" width="1.0"/>
        <Color name="Aux Background" value="FFFFFF"/>
        <Color name="Aux Row Background" value="000000"/>
        <Color name="Aux Font" value="000000"/>
        <Color name="WhiteKeys" value="FFFFFF"/>
        <Color name="BlackKeys" value="000000"/>
        <Color name="KeyText" value="010101"/>
        <Color name="VibratoRateLine" value="2EC433" width="3.0"/>
        <Color name="VibratoExtentLine" value="C42E33" width="3.0"/>
        <Color name="ShortTermAudioEGG Background" value="000000"/>
        <Color name="EGGandAudioLine" value="E4E4E4" width="1.0"/>
        <Color name="DerivativeLine" value="009F00" width="1.0"/>
        <Color name="DEGGMinimumLine" value="008080" width="1.0"/>
        <Color name="DEGGMaximumLine" value="800080" width="1.0"/>
        <Color name="MeasurementLine" value="D47400" width="1.0"/>
        <Color name="CriterionLevelLine" value="D47400" width="1.0"/>
        <Color name="EGG History Background" value="000000"/>
        <Color name="CQHistoryLine" value="E4E4E4" width="1.0"/>
        <Color name="DEGGMinimumHistoryLine" value="008080" width="1.0"/>
        <Color name="DEGGMaximumHistoryLine" value="800080" width="1.0"/>
        <Color name="ExportAreaFrameLine" value="FFFF00" width="3.0"/>
        <Color name="WindowCornerBackground" value="FFFFFF"/>
        <Color name="Note Combo Low" value="B9BBFF"/>
        <Color name="Note Combo High" value="FFBBB9"/>
      </Colors>
      <Fonts>
        <Font name="SliderLabel" face="AccidentSansSerif3" size="12.0" bold="false" os="osx"/>
        <Font name="Scales" face="Arial" size="10.666666666666666" bold="false" os="osx"/>
        <Font name="Piano" face="Arial" size="10.666666666666666" bold="false" os="osx"/>
        <Font name="StaffView" face="Verdana" size="24.0" bold="false" os="osx"/>
        <Font name="Markers" face="Arial" size="10.666666666666666" bold="false" os="osx"/>
        <Font name="PitchDisplay" face="AccidentSansSerif3" size="26.666666666666664" bold="true" os="osx"/>
        <Font name="Vowel Chart" face="Doulos SIL" size="21.333333333333332" bold="false" os="osx"/>
        <Font name="Harmonic Vowels" face="Arial" size="13.333333333333332" bold="false" os="osx"/>
        <Font name="Analysis View" face="Tahoma" size="12.0" bold="false" os="osx"/>
        <Font name="EGG Display" face="Arial" size="12.0" bold="false" os="osx"/>
      </Fonts>
    </FontAndColorSchema>
  </FontAndColorTable>
  <HotkeySchemaTable current="Standard">
    <HotkeySchema name="Standard" readOnly="true" isDefault="true">
      <Hotkeys2>
        <Hotkey name="New" value="Ctrl+N"/>
        <Hotkey name="Open" value="Ctrl+O"/>
        <Hotkey name="Close" value="Ctrl+F4"/>
        <Hotkey name="Save" value="Ctrl+S"/>
        <Hotkey name="Save As" value="Ctrl+Shift+S"/>
        <Hotkey name="Exit" value="Ctrl+Q"/>
        <Hotkey name="Undo" value="Ctrl+Z"/>
        <Hotkey name="Redo" value="Ctrl+Shift+Z" value1="Ctrl+Y"/>
        <Hotkey name="Cut" value="Ctrl+X"/>
        <Hotkey name="Copy" value="Ctrl+C"/>
        <Hotkey name="Paste" value="Ctrl+V"/>
        <Hotkey name="Delete" value="Del"/>
        <Hotkey name="Select All" value="Ctrl+A"/>
        <Hotkey name="Zoom in" value="Ctrl++" value1="Ctrl+="/>
        <Hotkey name="Zoom out" value="Ctrl+-"/>
        <Hotkey name="Zoom out fully" value="Ctrl+0"/>
        <Hotkey name="Full Screen" value="F11"/>
        <Hotkey name="Add Marker" value="M"/>
        <Hotkey name="Go To Previous Marker" value="Ctrl+Left"/>
        <Hotkey name="Go To Next Marker" value="Ctrl+Right"/>
        <Hotkey name="Rewind to start" value="Home"/>
        <Hotkey name="Rewind page" value="PgUp"/>
        <Hotkey name="Rewind" value="Left"/>
        <Hotkey name="Play and Stop" value="Space"/>
        <Hotkey name="Stop" value="Esc"/>
        <Hotkey name="Record" value="R"/>
        <Hotkey name="Forward" value="Right"/>
        <Hotkey name="Forward page" value="PgDown"/>
        <Hotkey name="Forward to end" value="End"/>
        <Hotkey name="Options" value="Ctrl+,"/>
      </Hotkeys2>
    </HotkeySchema>
  </HotkeySchemaTable>
  <LinLog scaleMode="1" requiredMin="16.35" requiredMax="5000.0" adjustPianoKeys="true"/>
  <SettingsSchemaTable current="Quennel Log Layout">
    <SettingsSchema name="Quennel Lin Layout" readOnly="true" isDefault="true" isVisible="true" included="13" category="Window Layouts" description="Linear frequency scale; spectrogram and spectrum in different orientations; staff, piano and fundamental pitch hidden." tag="{8956b01e-a757-40d3-a234-07e99706ae48}">
      <Profile>
        <AnalyzerDisplayType spectrumType2="4" spectrogramType="1" displaySpectrogram="true" displaySpectrum="true" displayPitch="0" showMeanPitchLine="true" showVibratoCycles="false" colorPitchByFrequency="false" pitchFrequencyColorMap="Sinebow" displayAverageSpectrum="true" normalizeSpectrum="false" showLTASDifference="false" trackPitchOn2ndSpectrum="true" showFreqOn2ndSpectrum="true" showIntensityOn2ndSpectrum="false" trackPitchNoteDispatch="true" stereoDisplay="0" pitchCursorLabel="true" writeCursorInfo="true" writePitchInfo="true"/>
        <InnerWindowLayout analyzerDisplayMode="3" visibleMarkerTypes="7" showFrequencyCursor="true" showPlaybackCursor="true" showTimeCursor="true" showTimeRangeCrosshair="false" showIntensityCursor="true">
          <Layout maxStaffWidth="100" staveDistance="3" waveViewHeight2="0.25" timeRulerHeight2="0.2" secondarySpectrumWidth="0.6180339887" videoViewWidth="0.6180339887" videoViewHeight="0.4" windowVisibility="135660876" useVerticalScaleText="false" hideScaleLabels="false" hideTiledFrequencyScale="false" timeRulerOnTop="false" horzSpectrumSideBySide="false" spectrogramFrequencyVertical="true" spectrumFrequencyVertical="false" markerListHeight="0.6" cqHistoryHeight="0.18" fullScreen="false" mainMenu="true" markerScopeInfo="false" symmetricWaveform="false" waveformUseDB="true" tilingMode="0" useFixedTwoPaneLayout="true" splitPaneIndex="0" activePaneIndex="0" firstPaneActiveIndex="0" secondPaneActiveIndex="0"/>
        </InnerWindowLayout>
        <LinLog scaleMode="0" requiredMin="0.0" requiredMax="5000.0" adjustPianoKeys="false"/>
      </Profile>
      <ContentDescription frequencyScale="C0-D#8 / 0-5000 Hz; lin"/>
    </SettingsSchema>
    <SettingsSchema name="Quennel Log Layout" readOnly="true" isDefault="true" isVisible="true" included="13" category="Window Layouts" description="Logarithmic frequency scale; spectrogram and spectrum in the same orientation; musical staff, piano and fundamental pitch line shown." tag="{d60f672b-d642-4d0c-8a76-81e3c8fee454}">
      <Profile>
        <AnalyzerDisplayType spectrumType2="4" spectrogramType="1" displaySpectrogram="true" displaySpectrum="true" displayPitch="3" showMeanPitchLine="true" showVibratoCycles="false" colorPitchByFrequency="false" pitchFrequencyColorMap="Sinebow" displayAverageSpectrum="true" normalizeSpectrum="false" showLTASDifference="false" trackPitchOn2ndSpectrum="true" showFreqOn2ndSpectrum="true" showIntensityOn2ndSpectrum="false" trackPitchNoteDispatch="true" stereoDisplay="0" pitchCursorLabel="true" writeCursorInfo="true" writePitchInfo="true"/>
        <InnerWindowLayout analyzerDisplayMode="3" visibleMarkerTypes="7" showFrequencyCursor="true" showPlaybackCursor="true" showTimeCursor="true" showTimeRangeCrosshair="false" showIntensityCursor="true">
          <Layout maxStaffWidth="100" staveDistance="3" waveViewHeight2="0.25" timeRulerHeight2="0.2" secondarySpectrumWidth="0.6180339887" videoViewWidth="0.6180339887" videoViewHeight="0.4" windowVisibility="141952335" useVerticalScaleText="false" hideScaleLabels="false" hideTiledFrequencyScale="false" timeRulerOnTop="false" horzSpectrumSideBySide="false" spectrogramFrequencyVertical="true" spectrumFrequencyVertical="true" markerListHeight="0.6" cqHistoryHeight="0.18" fullScreen="false" mainMenu="true" markerScopeInfo="false" symmetricWaveform="false" waveformUseDB="true" tilingMode="0" useFixedTwoPaneLayout="true" splitPaneIndex="0" activePaneIndex="0" firstPaneActiveIndex="0" secondPaneActiveIndex="0"/>
        </InnerWindowLayout>
        <LinLog scaleMode="1" requiredMin="16.35" requiredMax="5000.0" adjustPianoKeys="true"/>
      </Profile>
      <ContentDescription frequencyScale="C0-D#8 / 16-5000 Hz; log"/>
    </SettingsSchema>
  </SettingsSchemaTable>
  <ToneGeneratorOptionsTable current="Standard">
    <ToneGeneratorOptions name="Standard" readOnly="true" isDefault="true" description="" category="" waveformType="0" fundamentalType="0" duration="3.0" addToEndOfFile="true" fundamentalFrom="110.0" fundamentalTo="220.0" returnToStart="false" limitToOneOctave="true" transitionFraction="20.0" breathiness="0.0" overtoneNumberType="0" numHarmonics="12" maxHarmonicFrequency="24000" overtoneSpacingType="0" addFactor="1.0" lacunarity="2.0" overtoneAmplitudeType="1" harmonicAmplitudeDelta="-6.0" applyFormantFilter="false" magnitudeType="0" fromMagnitude="0.0" toMagnitude="-100.0" normalizationInterval="0.25" compressDynamicRange="false" selectedModifier="0"/>
  </ToneGeneratorOptionsTable>
  <ToolbarSchemaTable current="Standard">
    <ToolbarSchema name="Standard" readOnly="true" isDefault="true">
      <Toolbars>
        <Toolbar>
          <Row0>
            <Tool id="ID_FILE_NEW"/>
            <Tool id="ID_FILE_OPEN"/>
            <Tool id="ID_FILE_SAVE"/>
            <Separator/>
            <Tool id="ID_EDIT_UNDO"/>
            <Tool id="ID_EDIT_REDO"/>
            <Separator/>
            <Tool id="ID_TOOLS_REWIND_TO_START"/>
            <Tool id="ID_TOOLS_PLAY"/>
            <Tool id="ID_TOOLS_STOPANALYZER"/>
            <Tool id="ID_TOOLS_STARTANALYZER"/>
            <Tool id="ID_TOOLS_FORWARD_TO_END"/>
            <Tool id="ID_TOOLS_LOOPSELECTION"/>
            <Separator/>
            <Tool id="ID_TOOLS_ZOOMIN"/>
            <Tool id="ID_TOOLS_ZOOMOUT"/>
            <Tool id="ID_VIEW_ZOOMOUTFULLY"/>
            <Separator/>
            <Tool id="ID_MARKER_ADDANDEDIT"/>
            <Tool id="ID_MARKER_THUMB_UP"/>
            <Tool id="ID_MARKER_THUMB_DOWN"/>
            <Tool id="ID_MARKER_DELETE"/>
            <Separator/>
            <Tool id="ID_TOOLS_SELECTPROFILE"/>
          </Row0>
          <Row1>
            <Tool id="IDC_INPUTVOLUME"/>
            <Tool id="IDC_MASTERVOLUME"/>
            <Separator/>
            <Tool id="IDC_DYNRANGETOP"/>
            <Tool id="IDC_OUTPUTZOOM"/>
            <Separator/>
            <Tool id="IDC_NUMSLIDERS" showIcon="true"/>
            <Separator/>
            <Tool id="IDC_NOTE_MIN"/>
            <Tool id="IDC_NOTE_MAX"/>
            <Tool id="IDC_SCALE_MIN"/>
            <Tool id="IDC_SCALE_MAX"/>
            <Tool id="ID_TOOLBAR_SCALELINEAR"/>
            <Tool id="ID_TOOLBAR_SCALELOG"/>
          </Row1>
        </Toolbar>
      </Toolbars>
    </ToolbarSchema>
  </ToolbarSchemaTable>
</Sonvela>