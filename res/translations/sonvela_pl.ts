<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Set color for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FFmpeg</name>
    <message>
        <source>Converting audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &apos;%1&apos;: %.0f%%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumericEditSpinBox</name>
    <message>
        <source> Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the settings of the currently selected profile to the application.&lt;br/&gt;This is the same as selecting the profile from the list on the toolbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the currently selected  profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a category, or use the default category that is assigned based on the settings in this profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a hotkey to activate this profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the associated hotkey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types of settings to store:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the settings to be stored in this profile. Consult the help manual for detailed descriptions of each option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write application settings to profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; could not be applied:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current settings could not be saved into the profile
&quot;%1&quot;:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings were stored in the profile &quot;%1&quot;, but the settings file could not be written:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyGrid::ColorEditor</name>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyGrid::FontEditor</name>
    <message>
        <source>Select Font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyGrid::TreeBrowser</name>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>New profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile already present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile in this file is already in the list as
&quot;%1&quot;.
It was selected; nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is empty; no profile was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; holds all user settings and replaces every setting you have made. Apply it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; could not be applied:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intra-cycle time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the settings to be stored in this profile. Consult the help manual for detailed descriptions of each option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Profile Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A read-only profile already exists with the name &apos;%1&apos;. Your profile will be automatically renamed to &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current settings could not be saved into the profile
&quot;%1&quot;:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved: the settings file could not be written:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTableQt</name>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%i channels</source>
        <translation>Kanały: %i</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d hours and %d minutes</source>
        <translation>%d godz. i %d min</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d min</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 Bit Integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 Bit Float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;File:&lt;/b&gt;&lt;br/&gt;%s&lt;b&gt;%s&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Sampling Rate:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%i Hz&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bits:  &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s   &lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Channels:     &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s   &lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Length:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s (%s Frames)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Size:  &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert generated sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert overtone slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete overtone slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected overtone sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change overtone slider pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move overtone slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize overtone slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space overtone sliders evenly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Sliders from Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source file and the target file have different channel numbers or sampling rates;
and pasting across those files is not yet supported.
For example; you cannot paste from a stereo to a mono file and vice versa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough display memory to create a window of this size.
Close other applications or lower your screen resolution.

Yes; this beta version uses a lot of display memory.
This will be still be improved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file with more than 2 channels. Supported formats are currently only mono and stereo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei svMetaData.db stammt aus einer früheren Betaversion dieser Software und ist nicht mit dieser Version kompatibel. Bitte lösche die Datei oder benenne sie um. Falls sich schon wichtige Daten darin befinden; kann ich sie gerne manuell upgraden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>many components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux Window Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;strong&gt;Time Position:&lt;/strong&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano;Acoustic Grand Piano;Bright Acoustic Piano;Electric Grand Piano;Honky-Tonk Piano;Electric Piano 1;Electric Piano 2;Harpsichord;Clavi;Chromatic Percussion;Celesta;Glockenspiel;Music Box;Vibraphone;Marimba;Xylophone;Tubular Bells;Dulcimer;Organs;Drawbar Organ;Percussive Organ;Rock Organ;Church Organ;Reed Organ;Accordion;Harmonica;Tango Accordion;Guitars;Acoustic Guitar (nylon);Acoustic Guitar (steel);Electric Guitar (jazz);Electric Guitar (clean);Electric Guitar (muted);Overdriven Guitar;Distortion Guitar;Guitar Harmonics;Basses;Acoustic Bass;Electric Bass (finger);Electric Bass (pick);Fretless Bass;Slap Bass 1;Slap Bass 2;Synth Bass 1;Synth Bass 2;Strings;Violin;Viola;Cello;Contrabass;Tremolo Strings;Pizzicato Strings;Orchestral Harp;Timpani;Ensemble;String Ensemble 1;String Ensemble 2;SynthStrings 1;SynthStrings 2;Choir Aahs;Voice Oohs;Synth Voice;Orchestra Hit;Brass;Trumpet;Trombone;Tuba;Muted Trumpet;French Horn;Brass Section;SynthBrass 1;SynthBrass 2;Reed;Soprano Sax;Alto Sax;Tenor Sax;Baritone Sax;Oboe;English Horn;Bassoon;Clarinet;Pipe;Piccolo;Flute;Recorder;Pan Flute;Blown Bottle;Skakuhachi;Whistle;Ocarina;Synth Lead;Lead 1 (square);Lead 2 (sawtooth);Lead 3 (calliope);Lead 4 (chiff);Lead 5 (charang);Lead 6 (voice);Lead 7 (fifths);Lead 8 (bass+lead);Synth Pad;Pad 1 (new age);Pad 2 (warm);Pad 3 (polysynth);Pad 4 (choir);Pad 5 (bowed);Pad 6 (metallic);Pad 7 (halo);Pad 8 (sweep);Synth Effects;FX 1 (rain);FX 2 (soundtrack);FX 3 (crystal);FX 4 (atmosphere);FX 5 (brightness);FX 6 (goblins);FX 7 (echoes);FX 8 (sci-fi);Ethnic;Sitar;Banjo;Shamisen;Koto;Kalimba;Bagpipe;Fiddle;Shanai;Percussive;Tinkle Bell;Agogo;Steel Drums;Woodblock;Taiko Drum;Melodic Tom;Synth Drum;Reverse Cymbal;Sound Effects;Guitar Fret Noise;Breath Noise;Seashore;Bird Tweet;Telephone Ring;Helicopter;Applause;Gunshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hann</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nuttal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackman-Nuttall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bartlett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hz (%i points per transform)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>updates/s (%.0f ms, %i samples)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helmholtz   (C2-C,c-c5, Concert A = a1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific     (C0-C7, Concert A = A4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial number of Rovarezi Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SliderLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StaffView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PitchDisplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PlaybackPositionLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeCursorLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectionLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EmptyBackground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectedBackground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpectrumLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpectrumFill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnfilteredSpectrumLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AverageSpectrumLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PitchLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PitchText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TemperedLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IntensityLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MeanPitchLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OszillogramLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeRulerMinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeRulerRMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WaveViewMinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WaveViewRMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeRulerBackground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WaveformBackground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Rovarezi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StaffViewBackground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StaffViewFont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StaffViewFont2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovarezi Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LabelBackground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FundamentalLabelBackground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LabelText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NormalLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OctaveLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MatchingLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SizerHandleFill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ActiveHandleFill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SizerHandleFrame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoteBoundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HighlightedNoteBoundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RulerLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrequencyFilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisabledFrequencyFilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileMarkerText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Marker Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoMarker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoMarkerEdgeLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PointMarker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PointMarkerEdgeLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RangeMarker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RangeMarkerEdgeLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectedMarkerEdgeLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MarkerViewBackground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MarkerViewText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MarkerViewGroupText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScaleBackground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectedScaleBackground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScaleFont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScaleTicks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScaleCenterLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeRangeSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WindowDivider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VowelChartBackground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VowelChartInvalidBackground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CursorLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackgroundLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux Row Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WhiteKeys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BlackKeys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VibratoRateLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VibratoExtentLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortterm Audio EGG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShortTermAudioEGG Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGGandAudioLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DerivativeLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEGGMinimumLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEGGMaximumLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MeasurementLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CriterionLevelLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGG History Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CQHistoryLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEGGMinimumHistoryLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEGGMaximumHistoryLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExportAreaFrameLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WindowCornerBackground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Combo Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Combo High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LoadedFileInfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Slider Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Data Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Add Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Add Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FadeIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FadeOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinsert silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to fit selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out fully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center on reticule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FileMarkerList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VowelChart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalysisView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform Time Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Rulers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Realtime Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Filters Permanently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Additively</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Subtractively</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Spectrum Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add and edit Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Range Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Thumb up Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Thumb down Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Previous Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Next Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom To Previous Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom To Next Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit File Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Current Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Marker 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Marker 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Marker 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Marker 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Marker 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Marker 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Marker 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Marker 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Marker 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Marker 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind to start of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play and Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward to end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay last take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UseVideo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Selected Tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Playing Tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all Tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProfileManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase input volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease input volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase output volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease output volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Previous Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Next Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NewWindowOnCurrentSelection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize current window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all but active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Rovarezi Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Note Transcription Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix Sliders on Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Spectrogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Average Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Normalized Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Analyzer Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Spectrogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Notename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use sharp accidental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to tempered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw tempered lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colormap Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quennel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quennel Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise Criterion Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Criterion Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll EGG Audio Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll EGG Audio Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Wav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Flac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Ogg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Mp3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As Mp4 Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email As Ogg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email As Mp3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Copy As Ogg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Copy As Mp3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile04</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile06</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile07</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile08</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile09</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile29</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile33</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile34</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile37</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile38</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile39</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile41</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SelectProfile42</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovarezi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner and outer end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotkey &apos;%s&apos; is already used by the action &apos;%s&apos;.
Do you want to reassign the hotkey to the action &apos;%s&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%.1f updates / second (%.0f ms, %i samples)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
