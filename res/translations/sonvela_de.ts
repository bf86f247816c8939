<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AmbitusView</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>Transparenz: %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message numerus="yes">
        <source>Hz (%n point(s) per transform)</source>
        <translation>
            <numerusform>Hz (%n Punkt je Transformation)</numerusform>
            <numerusform>Hz (%n Punkte je Transformation)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>updates/s (%1 ms, %n sample(s))</source>
        <translation>
            <numerusform>Aktualisierungen/s (%1 ms, %n Sample)</numerusform>
            <numerusform>Aktualisierungen/s (%1 ms, %n Samples)</numerusform>
        </translation>
    </message>
    <message>
        <source>updates/s (in use: %1 updates/s, %2 ms, %3 samples)</source>
        <translation>Aktualisierungen/s (verwendet: %1 Aktualisierungen/s, %2 ms, %3 Samples)</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsForm</name>
    <message>
        <source>Analyzer Settings</source>
        <translation>Analyseeinstellungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Analyzer Settings&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Analyseeinstellungen&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>samples per second</source>
        <translation>Samples pro Sekunde</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>Auflösung des Spektrogramms:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Difference in Hertz between two frequencies that the analyzer can distinguish.&lt;br/&gt;&lt;font color=&quot;red&quot;&gt;&lt;b&gt;Caution:&lt;/b&gt;&lt;/font&gt; High accuracy requires more processing power and can slow down your computer.</source>
        <translation>&lt;b&gt;Frequenzauflösung = Genauigkeit der Analyse&lt;/b&gt;&lt;br/&gt;Abstand in Hertz zwischen zwei Frequenzen, die die Analyse unterscheiden kann.&lt;br/&gt;&lt;font color=&quot;red&quot;&gt;&lt;b&gt;Achtung:&lt;/b&gt;&lt;/font&gt; Hohe Genauigkeit braucht mehr Rechenleistung und kann Ihren Computer verlangsamen.</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>Auflösung des Spektrums:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum on the short-term view can use a higher frequency resolution&lt;br/&gt;than the spectrogram to enable very high precision measurements without&lt;br/&gt;slowing down the computer too much.</source>
        <translation>&lt;b&gt;Frequenzauflösung des Spektrums&lt;/b&gt;&lt;br/&gt;Das Spektrum der Kurzzeitansicht kann eine höhere Frequenzauflösung&lt;br/&gt;als das Spektrogramm verwenden; so sind sehr genaue Messungen möglich,&lt;br/&gt;ohne den Computer zu stark zu verlangsamen.</translation>
    </message>
    <message>
        <source>Spectrum Time Resolution:</source>
        <translation>Zeitauflösung des Spektrums:</translation>
    </message>
    <message>
        <source>Use longest available duration for best frequency accuracy</source>
        <translation>Längste verfügbare Dauer für die beste Frequenzgenauigkeit verwenden</translation>
    </message>
    <message>
        <source>If checked, set the time resolution such that the entire FFT is filled with data for each update.</source>
        <translation>Wenn aktiviert, wird die Zeitauflösung so gewählt, dass die ganze FFT bei jeder Aktualisierung mit Daten gefüllt ist.</translation>
    </message>
    <message>
        <source>Average Duration for Spectrum and Pitch:</source>
        <translation>Mittelungsdauer für Spektrum und Tonhöhe:</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>Tonhöhenerkennung</translation>
    </message>
    <message>
        <source>Pitch Detection Time Resolution:</source>
        <translation>Zeitauflösung der Tonhöhenerkennung:</translation>
    </message>
    <message>
        <source>Lowest Frequency to detect:</source>
        <translation>Tiefste zu erkennende Frequenz:</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>Mindestklarheit:</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>Mindestintensität:</translation>
    </message>
    <message>
        <source>prefer harmonic fundamental</source>
        <translation>harmonischen Grundton bevorzugen</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>FFT-Fensterfunktion:</translation>
    </message>
    <message>
        <source>The window function is applied to each buffer to reduce frequency leakage.&lt;br/&gt;Refer to the documentation for more details.</source>
        <translation>Die Fensterfunktion wird auf jeden Puffer angewendet, um den Leckeffekt im Spektrum zu verringern.&lt;br/&gt;Näheres steht in der Dokumentation.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>Reset all options on this dialog to the factory settings.</source>
        <translation>Alle Optionen dieses Dialogs auf die Werkseinstellungen zurücksetzen.</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>Long-term view</source>
        <translation>Langzeitansicht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-term view&lt;/b&gt;&lt;br/&gt;Display the long-term view, which may contain the spectrogram and the fundamental pitch.</source>
        <translation>&lt;b&gt;Langzeitansicht&lt;/b&gt;&lt;br/&gt;Die Langzeitansicht anzeigen, die das Spektrogramm und den Tonhöhenverlauf des Grundtons enthalten kann.</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogramm</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>Das Spektrogramm zeigt, wie sich die Intensitäten der Frequenzen über die Zeit ändern.</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>If enabled, the frequency of the fundamental pitch will be marked on top of the spectrogram.</source>
        <translation>Wenn aktiviert, wird die Grundfrequenz über dem Spektrogramm markiert.</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Mittlere Tonhöhe</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notensystem</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertikal</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>Das Spektrogramm hat eine senkrechte Frequenzachse und eine waagerechte Zeitachse.</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>Das Spektrogramm hat eine waagerechte Frequenzachse und eine senkrechte Zeitachse.</translation>
    </message>
    <message>
        <source>Short-term view</source>
        <translation>Kurzzeitansicht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-term view&lt;/b&gt;&lt;br/&gt;Display the short-term view, which may contain the spectrum, the long-term average spectrum, and the pitch.</source>
        <translation>&lt;b&gt;Kurzzeitansicht&lt;/b&gt;&lt;br/&gt;Die Kurzzeitansicht anzeigen, die das Spektrum, das Langzeit-Mittelwertspektrum und die Tonhöhe enthalten kann.</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>Das Spektrum zeigt die Intensität jeder Frequenz an der aktuellen Zeitposition.</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>Mittleres Spektrum</translation>
    </message>
    <message>
        <source>Display the average spectrum for the current selection.</source>
        <translation>Das mittlere Spektrum der aktuellen Auswahl anzeigen.</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>Die aktuelle Grundfrequenz über dem Spektrum anzeigen.</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>Das Spektrum hat eine senkrechte Frequenzachse und eine waagerechte Intensitätsachse.</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>Das Spektrum hat eine waagerechte Frequenzachse und eine senkrechte Intensitätsachse.</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>Spektrumdarstellung</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>Nur Umriss</translation>
    </message>
    <message>
        <source>Monochrome Fill</source>
        <translation>Einfarbige Füllung</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>Umriss und einfarbige Füllung</translation>
    </message>
    <message>
        <source>Colored Fill</source>
        <translation>Farbige Füllung</translation>
    </message>
    <message>
        <source>Outline and Colored Fill</source>
        <translation>Umriss und farbige Füllung</translation>
    </message>
    <message>
        <source>Normalize Spectrum to loudest intensity</source>
        <translation>Spektrum auf die lauteste Intensität normalisieren</translation>
    </message>
    <message>
        <source>Normalize the spectrum so that the loudest point has 0dB, and all other points are scaled relative to that.</source>
        <translation>Das Spektrum so normalisieren, dass der lauteste Punkt 0 dB hat und alle anderen Punkte relativ dazu skaliert werden.</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>Anzeige von Tonhöhe und Cursortext</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Notenname</translation>
    </message>
    <message>
        <source>If enabled, the note name of the pitch under the current cursor pos will be printed on the secondary spectrum.&lt;br/&gt;Hence, the note name will only be visible if the secondary spectrum is enabled.</source>
        <translation>Wenn aktiviert, wird der Notenname der Tonhöhe an der aktuellen Cursorposition im zweiten Spektrum angezeigt.&lt;br/&gt;Der Notenname ist also nur zu sehen, wenn das zweite Spektrum eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Display the frequency of the current pitch on the secondary spectrum.</source>
        <translation>Die Frequenz der aktuellen Tonhöhe im zweiten Spektrum anzeigen.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Show current note on piano and staff view</source>
        <translation>Aktuelle Note auf Klaviatur und Notensystem zeigen</translation>
    </message>
    <message>
        <source>If enabled, the note of the current cursor pos will be highlighted as pressed key on the piano, and as musical note on the staff view.</source>
        <translation>Wenn aktiviert, wird die Note an der aktuellen Cursorposition auf der Klaviatur als gedrückte Taste und im Notensystem als Note hervorgehoben.</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>Analyseansicht</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Analyzer View&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Analyseansicht&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Akustik</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Vibrato</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>There is no playback device: playback, the piano and MIDI sound are unavailable. Connect a device or start the sound server, then choose it in the audio settings.</source>
        <translation>Es gibt kein Wiedergabegerät: Wiedergabe, Klavier und MIDI-Klang stehen nicht zur Verfügung. Schließen Sie ein Gerät an oder starten Sie den Soundserver und wählen Sie es dann in den Audioeinstellungen.</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or the sound server went away.

What was recorded before (%1) is kept in the document; save it to keep it.</source>
        <translation>Aufnahme angehalten: Das Eingabegerät oder der Soundserver ist nicht mehr da.

Was zuvor aufgenommen wurde (%1), bleibt im Dokument; speichern Sie es, um es zu behalten.</translation>
    </message>
    <message>
        <source>Recording stopped: the recorded audio could not be written to the recording folder (%1).

The disk may be full. What was written before (%2) is kept in the document; free some space and save it to keep it.</source>
        <translation>Aufnahme angehalten: Die aufgenommenen Audiodaten konnten nicht in den Aufnahmeordner geschrieben werden (%1).

Der Datenträger ist vielleicht voll. Was zuvor geschrieben wurde (%2), bleibt im Dokument; schaffen Sie Platz und speichern Sie es, um es zu behalten.</translation>
    </message>
    <message>
        <source>Playback could not start: the playback device could not be opened. Check that the sound server runs and that the output chosen in the audio settings is there.</source>
        <translation>Die Wiedergabe konnte nicht starten: Das Wiedergabegerät ließ sich nicht öffnen. Prüfen Sie, ob der Soundserver läuft und ob der in den Audioeinstellungen gewählte Ausgang vorhanden ist.</translation>
    </message>
    <message>
        <source>Recording did not start: the input &quot;%1&quot; could not be opened.

Check that the sound server runs and that the device is connected, or choose another input in the recording settings.</source>
        <translation>Die Aufnahme wurde nicht gestartet: Der Eingang &quot;%1&quot; ließ sich nicht öffnen.

Prüfen Sie, ob der Soundserver läuft und das Gerät angeschlossen ist, oder wählen Sie in den Aufnahmeeinstellungen einen anderen Eingang.</translation>
    </message>
    <message>
        <source>Recording did not start: the input &quot;%1&quot; is not there.

Connect it or start the sound server, or choose another input in the recording settings.</source>
        <translation>Die Aufnahme wurde nicht gestartet: Der Eingang &quot;%1&quot; ist nicht vorhanden.

Schließen Sie ihn an oder starten Sie den Soundserver, oder wählen Sie in den Aufnahmeeinstellungen einen anderen Eingang.</translation>
    </message>
    <message>
        <source>Recording did not start: there is no recording device.

Connect one or start the sound server, then choose it in the recording settings.</source>
        <translation>Die Aufnahme wurde nicht gestartet: Es gibt kein Aufnahmegerät.

Schließen Sie eines an oder starten Sie den Soundserver und wählen Sie es dann in den Aufnahmeeinstellungen.</translation>
    </message>
    <message>
        <source>Playback stopped: the playback device or the sound server went away.

Connect the device or start the sound server, then play again.</source>
        <translation>Wiedergabe angehalten: Das Wiedergabegerät oder der Soundserver ist nicht mehr da.

Schließen Sie das Gerät an oder starten Sie den Soundserver und spielen Sie dann erneut ab.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Entwickelt von</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>Konzeption und Gestaltung</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>Softwareentwicklung &amp;amp; Test</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>Bibliotheken und Module</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>Lizenzbedingungen</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>Unsere Lizenzbedingungen ansehen</translation>
    </message>
    <message>
        <source>https://sonvela.org/license.html</source>
        <translation>https://sonvela.org/license.html</translation>
    </message>
    <message>
        <source>The Sonvela team</source>
        <translation>Das Sonvela-Team</translation>
    </message>
    <message>
        <source>Our testers and translators</source>
        <translation>Unsere Tester und Übersetzer</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>GPL 2 or later</source>
        <translation>GPL 2 oder neuer</translation>
    </message>
    <message>
        <source>LGPL 2 or later</source>
        <translation>LGPL 2 oder neuer</translation>
    </message>
    <message>
        <source>LGPL 2.1 or later</source>
        <translation>LGPL 2.1 oder neuer</translation>
    </message>
    <message>
        <source>GPL 3 or later with the font exception</source>
        <translation>GPL 3 oder neuer mit Ausnahme für Schriften</translation>
    </message>
    <message>
        <source>MIT licence</source>
        <translation>MIT-Lizenz</translation>
    </message>
    <message>
        <source>MIT-style licence</source>
        <translation>MIT-artige Lizenz</translation>
    </message>
    <message>
        <source>zlib licence</source>
        <translation>zlib-Lizenz</translation>
    </message>
    <message>
        <source>FFmpeg libraries</source>
        <translation>FFmpeg-Bibliotheken</translation>
    </message>
    <message>
        <source>LAME MP3 encoder, loaded when present</source>
        <translation>LAME-MP3-Encoder, geladen, wenn vorhanden</translation>
    </message>
    <message>
        <source>Fughetta music font, made from GNU FreeFont</source>
        <translation>Notenschrift Fughetta, aus GNU FreeFont erstellt</translation>
    </message>
    <message>
        <source>ALSA library</source>
        <translation>ALSA-Bibliothek</translation>
    </message>
</context>
<context>
    <name>CVarnikGraphApp</name>
    <message>
        <source>Application message</source>
        <translation>Programmmeldung</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Your settings file could not be read:
%1

%2

Sonvela starts with the standard settings.</source>
        <translation>Ihre Einstellungsdatei konnte nicht gelesen werden:
%1

%2

Sonvela startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The unreadable file was kept as %1.</source>
        <translation>Die unlesbare Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>er existiert nicht und kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>er kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>er kann nicht beschrieben werden (%1)</translation>
    </message>
    <message>
        <source>Sonvela cannot use its settings folder
%1:
%2.

Sonvela starts with the standard settings, and changes to the settings are not kept.</source>
        <translation>Sonvela kann seinen Einstellungsordner nicht verwenden
%1:
%2.

Sonvela startet mit den Standardeinstellungen, und Änderungen an den Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Sonvela cannot write into its settings folder
%1:
%2.

Changes to the settings are not kept.</source>
        <translation>Sonvela kann nicht in seinen Einstellungsordner schreiben
%1:
%2.

Änderungen an den Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Audio stopped</source>
        <translation>Audio angehalten</translation>
    </message>
    <message>
        <source>Error opening %1:</source>
        <translation>Fehler beim Öffnen von %1:</translation>
    </message>
    <message>
        <source>File Changed by Another Program</source>
        <translation>Datei von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>Recording not started</source>
        <translation>Aufnahme nicht gestartet</translation>
    </message>
    <message>
        <source>Recording Settings...</source>
        <translation>Aufnahmeeinstellungen...</translation>
    </message>
    <message>
        <source>No web browser could be started to show the help.

The help pages are in the folder
%1

Open the page %2 there with a web browser.</source>
        <translation>Es ließ sich kein Webbrowser starten, um die Hilfe zu zeigen.

Die Hilfeseiten liegen im Ordner
%1

Öffnen Sie dort die Seite %2 mit einem Webbrowser.</translation>
    </message>
    <message>
        <source>The help page %1 is missing from this installation. The help pages belong in the folder
%2</source>
        <translation>Die Hilfeseite %1 fehlt in dieser Installation. Die Hilfeseiten gehören in den Ordner
%2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>Farbe festlegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Set color for %1</source>
        <translation>Farbe für %1 festlegen</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>Farbe für %1 wählen</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>Farbskala-Editor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Colormap Editor&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Farbskala-Editor&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>Gewählte Farbskala</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>Die aktuelle Farbskala wählen.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Umbenennen / Kopieren</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>Die aktuelle Farbskala unter einem neuen Namen speichern.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>Die aktuelle Farbskala löschen.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>Das aktuelle Farbprofil schreibschützen, damit es nicht versehentlich geändert oder gelöscht wird.</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>Verknüpfte Oberflächenfarben</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>Angezeigter Dynamikbereich</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>use current peak</source>
        <translation>aktuelle Spitze verwenden</translation>
    </message>
    <message>
        <source>If set, the loudest part in the current recording will be used as dynamic range top.</source>
        <translation>Wenn gesetzt, wird der lauteste Teil der aktuellen Aufnahme als Obergrenze des Dynamikbereichs verwendet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Determines the saturation point of the colormap.&lt;br/&gt;All intensities above this value will be displayed as maximum intensity.</source>
        <translation>&lt;b&gt;Obergrenze des Dynamikbereichs (Helligkeit)&lt;/b&gt;&lt;br/&gt;Bestimmt den Sättigungspunkt der Farbskala.&lt;br/&gt;Alle Intensitäten über diesem Wert werden mit maximaler Intensität dargestellt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;With a large dynamic range, both very loud and very quiet parts will be displayed at the same time.&lt;br/&gt;With a narrow dynamic range, only the louder parts will be shown.&lt;br/&gt;This reduces detail but adds clarity.</source>
        <translation>&lt;b&gt;Angezeigter Dynamikbereich (Kontrast)&lt;/b&gt;&lt;br/&gt;Bei einem großen Dynamikbereich werden sehr laute und sehr leise Teile gleichzeitig dargestellt.&lt;br/&gt;Bei einem schmalen Dynamikbereich werden nur die lauteren Teile gezeigt.&lt;br/&gt;Das verringert die Details, macht das Bild aber klarer.</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Stützpunkte</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>Gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>Click to arrange all control points so they are spaced evenly.</source>
        <translation>Klicken, um alle Stützpunkte in gleichen Abständen anzuordnen.</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>Reihenfolge umkehren</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>Klicken, um die Reihenfolge der Stützpunkte umzukehren.</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Use Function:</source>
        <translation>Funktion verwenden:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Versatz:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Sinebow</source>
        <translation>Sinebow</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusDataCtrl</name>
    <message>
        <source>Number of Tracks</source>
        <translation>Anzahl der Spuren</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>Von Anfangs- zu Endfarbe</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Anfangsfarbe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Endfarbe</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Grundtonbereiche</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Fundamental Ranges&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Grundtonbereiche&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncheck &apos;Show in list&apos; to hide this category and all of its contents from the drop-down list on the Staff view.</source>
        <translation>„In Liste anzeigen“ abwählen, um diese Kategorie mit ihrem ganzen Inhalt in der Auswahlliste des Notensystems auszublenden.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Umbenennen / Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>In Liste anzeigen</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Fonts and Colors&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Schriften und Farben&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Umbenennen / Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Schriften und Farben</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Keyboard Shortcuts&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Tastenkürzel&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Umbenennen / Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Taste hinzufügen</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Taste entfernen</translation>
    </message>
</context>
<context>
    <name>CustomizeLinkedColorsCtrl</name>
    <message>
        <source>Use scheme colour</source>
        <translation>Farbe des Schemas verwenden</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Advanced Settings&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Erweiterte Einstellungen&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Fehlersuche</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>MP3-Kompressionsqualität</translation>
    </message>
    <message>
        <source>Insane (320kbps)</source>
        <translation>Insane (320 kbit/s)</translation>
    </message>
    <message>
        <source>Extreme (200-240kbps)</source>
        <translation>Extreme (200–240 kbit/s)</translation>
    </message>
    <message>
        <source>Standard (170-210kbps)</source>
        <translation>Standard (170–210 kbit/s)</translation>
    </message>
    <message>
        <source>Medium (150-180kbps)</source>
        <translation>Medium (150–180 kbit/s)</translation>
    </message>
    <message>
        <source>Show all secondary time scales (for Waveform, EGG, Vibrato)</source>
        <translation>Alle weiteren Zeitskalen anzeigen (für Wellenform, EGG, Vibrato)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>Bildlaufart des Spektrogramms</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Seitenweise</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>Größe der Symbolleistensymbole</translation>
    </message>
    <message>
        <source>Extra Small</source>
        <translation>Sehr klein</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>Titel der Kontextmenüs anzeigen</translation>
    </message>
    <message>
        <source>Audio Backend</source>
        <translation>Audio-Backend</translation>
    </message>
    <message>
        <source>Backend P</source>
        <translation>Backend P</translation>
    </message>
    <message>
        <source>Backend R</source>
        <translation>Backend R</translation>
    </message>
    <message>
        <source>You have changed the display language.
Please restart the application for all changes to take effect.</source>
        <translation>Sie haben die Anzeigesprache geändert.
Bitte starten Sie das Programm neu, damit alle Änderungen wirksam werden.</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback...</source>
        <translation>Soundfont für die Klavierwiedergabe wird heruntergeladen...</translation>
    </message>
</context>
<context>
    <name>DuplicateNameException</name>
    <message>
        <source>%1 with the name &apos;%2&apos; already exists.</source>
        <translation>%1 mit dem Namen „%2“ ist bereits vorhanden.</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG-Verlauf</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Display the EGG History, which shows a long-term view&lt;br/&gt;of the Closed Quotient (CQ) and/or the Wavegram.</source>
        <translation>&lt;b&gt;EGG-Verlauf&lt;/b&gt;&lt;br/&gt;Den EGG-Verlauf anzeigen, eine Langzeitansicht&lt;br/&gt;des Schlussquotienten (CQ) und/oder des Wavegramms.</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>Kontaktquotient (CQ)</translation>
    </message>
    <message>
        <source>dEGG Max and Min</source>
        <translation>dEGG-Maximum und -Minimum</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>EGG-Wavegramm</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>dEGG-Wavegramm</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The EGG Wavegram will be enabled in future versions of the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Das EGG-Wavegramm wird in einer künftigen Version der Software verfügbar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The dEGG Wavegram will be enabled in future versions of the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Das dEGG-Wavegramm wird in einer künftigen Version der Software verfügbar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Short-term Audio / EGG</source>
        <translation>Kurzzeit-Audio / EGG</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-term Audio / EGG&lt;/b&gt;&lt;br/&gt;Display a short-term view of&lt;br/&gt;the Audio and EGG signal.</source>
        <translation>&lt;b&gt;Kurzzeit-Audio / EGG&lt;/b&gt;&lt;br/&gt;Eine Kurzzeitansicht&lt;br/&gt;des Audio- und des EGG-Signals anzeigen.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>Ableitung des Audiosignals</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>Elektroglottograph (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>Ableitung des EGG (dEGG)</translation>
    </message>
    <message>
        <source>Contact Quotient </source>
        <translation>Kontaktquotient </translation>
    </message>
    <message>
        <source>CQ Determination Method:</source>
        <translation>Bestimmung des CQ:</translation>
    </message>
    <message>
        <source>Criterion Level for Close and Open</source>
        <translation>Kriteriumspegel für Schließen und Öffnen</translation>
    </message>
    <message>
        <source>Close: dEGG Max, Open: dEGG Min</source>
        <translation>Schließen: dEGG-Maximum, Öffnen: dEGG-Minimum</translation>
    </message>
    <message>
        <source>Close: dEGG Max, Open: Criterion Level</source>
        <translation>Schließen: dEGG-Maximum, Öffnen: Kriteriumspegel</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>Kriteriumspegel:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The Criterion Level (or CL) is an imaginary line that is drawn across the EGG signal.&lt;br/&gt;The parts of the signal above the CL line are counted as closed, and the parts below&lt;br/&gt;the line are counted as open.</source>
        <translation>&lt;b&gt;Kriteriumspegel&lt;/b&gt;&lt;br/&gt;Der Kriteriumspegel (CL) ist eine gedachte Linie quer durch das EGG-Signal.&lt;br/&gt;Die Teile des Signals über der CL-Linie gelten als geschlossen, die Teile unter&lt;br/&gt;der Linie als offen.</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>Wavegramme</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>Farbskala des EGG-Wavegramms:</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>Farbskala des dEGG-Wavegramms:</translation>
    </message>
    <message>
        <source>Display Polarity</source>
        <translation>Polarität der Anzeige</translation>
    </message>
    <message>
        <source>invert audio polarity for display</source>
        <translation>Audiopolarität für die Anzeige umkehren</translation>
    </message>
    <message>
        <source>invert EGG polarity for display</source>
        <translation>EGG-Polarität für die Anzeige umkehren</translation>
    </message>
</context>
<context>
    <name>ExportHotkeyDialog</name>
    <message>
        <source>Export with Hotkey</source>
        <translation>Mit Tastenkürzel exportieren</translation>
    </message>
    <message>
        <source>Your settings have been saved.
You can now press (%1) whenever you want to capture a new image.</source>
        <translation>Ihre Einstellungen wurden gespeichert.
Sie können jetzt jederzeit (%1) drücken, um ein neues Bild aufzunehmen.</translation>
    </message>
    <message>
        <source>include mouse cursor in capture</source>
        <translation>Mauszeiger mit aufnehmen</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export Midi File</source>
        <translation>MIDI-Datei exportieren</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>MIDI-Export:</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>Nur Grundton</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>Grundton und Obertöne</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>Tonhöhe an die nächste Klaviernote angleichen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>MIDI-Dateien (*.mid);;Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>Optionen für den MP3-Export</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>Bitrate (kbit/s):</translation>
    </message>
    <message>
        <source>Specify the average bitrate in kbit/s.
A higher value means better quality,
but will also result in a larger file.</source>
        <translation>Die mittlere Bitrate in kbit/s angeben.
Ein höherer Wert bedeutet bessere Qualität,
ergibt aber auch eine größere Datei.</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>245</source>
        <translation>245</translation>
    </message>
    <message>
        <source>225</source>
        <translation>225</translation>
    </message>
    <message>
        <source>190</source>
        <translation>190</translation>
    </message>
    <message>
        <source>175</source>
        <translation>175</translation>
    </message>
    <message>
        <source>165</source>
        <translation>165</translation>
    </message>
    <message>
        <source>130</source>
        <translation>130</translation>
    </message>
    <message>
        <source>115</source>
        <translation>115</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>85</source>
        <translation>85</translation>
    </message>
    <message>
        <source>65</source>
        <translation>65</translation>
    </message>
</context>
<context>
    <name>FFmpeg</name>
    <message>
        <source>Converting audio file</source>
        <translation>Audiodatei wird umgewandelt</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>Tonspur wird hinzugefügt</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file &apos;%1&apos; needs conversion before it can be opened.</source>
        <translation>Die Datei „%1“ muss vor dem Öffnen umgewandelt werden.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a WAV-type file and needs conversion.</source>
        <translation>Die Datei „%1“ ist keine WAV-artige Datei und muss umgewandelt werden.</translation>
    </message>
    <message>
        <source>The media file has no readable audio and no recording file could be made for it.</source>
        <translation>Die Mediendatei enthält kein lesbares Audio, und es konnte keine Aufnahmedatei für sie angelegt werden.</translation>
    </message>
    <message>
        <source>The media file is too long to be opened.</source>
        <translation>Die Mediendatei ist zu lang, um geöffnet zu werden.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be opened.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be opened: it holds %2 of audio (%3 frames), more than the program can hold: at most %4 frames, %5 at this sample rate.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: Sie enthält %2 Audio (%3 Frames), mehr als das Programm aufnehmen kann: höchstens %4 Frames, %5 bei dieser Abtastrate.</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation>Noch nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>it does not exist.</source>
        <translation>sie existiert nicht.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file.</source>
        <translation>das ist eine benannte Pipe (FIFO), keine Datei.</translation>
    </message>
    <message>
        <source>it is a device, not a file.</source>
        <translation>das ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>das ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <source>you have no permission to read it.</source>
        <translation>Sie haben keine Berechtigung, sie zu lesen.</translation>
    </message>
    <message>
        <source>you have no permission to write to this file or folder.</source>
        <translation>Sie haben keine Berechtigung, in diese Datei oder diesen Ordner zu schreiben.</translation>
    </message>
    <message>
        <source>the file or its folder was changed or removed meanwhile.</source>
        <translation>die Datei oder ihr Ordner wurde inzwischen geändert oder entfernt.</translation>
    </message>
    <message>
        <source>it was changed or removed while it was read.</source>
        <translation>sie wurde während des Lesens geändert oder entfernt.</translation>
    </message>
    <message>
        <source>it is not a sound file, or its format is unknown.</source>
        <translation>das ist keine Audiodatei, oder ihr Format ist unbekannt.</translation>
    </message>
    <message>
        <source>its sound format (codec) is not supported.</source>
        <translation>ihr Audioformat (Codec) wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>its header is damaged.</source>
        <translation>ihr Dateikopf ist beschädigt.</translation>
    </message>
    <message>
        <source>its header states an impossible number of channels.</source>
        <translation>ihr Dateikopf nennt eine unmögliche Zahl von Kanälen.</translation>
    </message>
    <message>
        <source>its header states an impossible sample rate.</source>
        <translation>ihr Dateikopf nennt eine unmögliche Abtastrate.</translation>
    </message>
    <message>
        <source>there is no space left on the disk.</source>
        <translation>auf dem Datenträger ist kein Platz mehr.</translation>
    </message>
    <message>
        <source>the file name or the path is too long.</source>
        <translation>der Dateiname oder der Pfad ist zu lang.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <translation>die Datei würde größer, als das System erlaubt.</translation>
    </message>
    <message>
        <source>the disk reported a read or write error.</source>
        <translation>der Datenträger meldete einen Lese- oder Schreibfehler.</translation>
    </message>
    <message>
        <source>it holds no sound.</source>
        <translation>sie enthält keinen Ton.</translation>
    </message>
    <message>
        <source>it holds more audio than the program can hold.</source>
        <translation>sie enthält mehr Audio, als das Programm aufnehmen kann.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be opened: %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be saved: %2</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>%1:%2 minutes</source>
        <translation>%1:%2 Minuten</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source> (%1 left)</source>
        <translation> (noch %1)</translation>
    </message>
    <message>
        <source>Edit file</source>
        <translation>Datei bearbeiten</translation>
    </message>
</context>
<context>
    <name>FileSession</name>
    <message>
        <source>Unrecognized file type</source>
        <translation>Unbekannter Dateityp</translation>
    </message>
    <message>
        <source>ERROR: The MIDI file %1 could not be written.</source>
        <translation>FEHLER: Die MIDI-Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 was deleted or moved by another program after Sonvela opened it.

Its sound is still open here until you close it: save it under a name of your choice to keep it.</source>
        <translation>%1 wurde von einem anderen Programm gelöscht oder verschoben, nachdem Sonvela die Datei geöffnet hatte.

Ihr Klang ist hier noch geöffnet, bis Sie sie schließen: Speichern Sie ihn unter einem Namen Ihrer Wahl, um ihn zu behalten.</translation>
    </message>
    <message>
        <source>%1 was shortened by another program after Sonvela opened it: part of its sound is no longer there.

Sonvela cannot play that part, and it saves nothing in its place. Open the file again to work on what it holds now.</source>
        <translation>%1 wurde von einem anderen Programm gekürzt, nachdem Sonvela die Datei geöffnet hatte: Ein Teil ihres Klangs ist nicht mehr vorhanden.

Sonvela kann diesen Teil nicht abspielen und speichert nichts an seiner Stelle. Öffnen Sie die Datei erneut, um mit ihrem jetzigen Inhalt zu arbeiten.</translation>
    </message>
    <message>
        <source>%1 was shortened by another program after Sonvela opened it, and the sound this file needs from it is no longer there. Nothing was saved, so that no silence takes the place of your sound.</source>
        <translation>%1 wurde von einem anderen Programm gekürzt, nachdem Sonvela die Datei geöffnet hatte, und der Klang, den diese Datei daraus braucht, ist nicht mehr vorhanden. Es wurde nichts gespeichert, damit keine Stille an die Stelle Ihres Klangs tritt.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after Sonvela opened it.

The views show the sound as it was opened, but playing and saving now read what the file holds. Open the file again to work on the new version.</source>
        <translation>%1 wurde von einem anderen Programm geändert, nachdem Sonvela die Datei geöffnet hatte.

Die Ansichten zeigen den Klang wie beim Öffnen, Abspielen und Speichern lesen aber den jetzigen Inhalt der Datei. Öffnen Sie die Datei erneut, um mit der neuen Fassung zu arbeiten.</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not open file: %1 for reading.</source>
        <translation>FEHLER: Die Datei %1 konnte nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>FEHLER: Die Datei %1 konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>ERROR: Could not write file: %1.</source>
        <translation>FEHLER: Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ImportProfileDialog</name>
    <message>
        <source>Import Profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Profile Type:</source>
        <translation>Profilart:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>Stille einfügen</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>The file cannot grow by %1 seconds: it would become longer than a file can be. Choose a shorter duration.</source>
        <translation>Die Datei kann nicht um %1 Sekunden wachsen: Sie wäre dann länger, als eine Datei sein kann. Wählen Sie eine kürzere Dauer.</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable video downloader</source>
        <translation>Video-Downloader einschalten</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Opening videos from the web will install and use the external program &lt;b&gt;yt-dl&lt;/b&gt; provided by the website &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. This will enable opening videos from &lt;a href=&quot;%2&quot;&gt;those websites&lt;/a&gt;.&lt;br/&gt;Talvik Software is not affiliated with yt-dl and makes no claims or guarantees about its availability, functionality, or safety. By proceeding, you agree that you will use this program at your own risk, including the risk that it may damage your computer or cause a loss of data.</source>
        <translation>Zum Öffnen von Videos aus dem Web wird das externe Programm &lt;b&gt;yt-dl&lt;/b&gt; installiert und verwendet, das die Website &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; bereitstellt. Damit lassen sich Videos von &lt;a href=&quot;%2&quot;&gt;diesen Websites&lt;/a&gt; öffnen.&lt;br/&gt;Talvik Software steht in keiner Verbindung zu yt-dl und gibt keine Zusagen oder Garantien zu seiner Verfügbarkeit, Funktion oder Sicherheit. Wenn Sie fortfahren, erklären Sie sich damit einverstanden, dieses Programm auf eigenes Risiko zu verwenden, einschließlich des Risikos, dass es Ihren Computer beschädigt oder Daten verloren gehen.</translation>
    </message>
    <message>
        <source>While some video hosting websites allow the downloading of content from their site for personal use, others forbid the downloading of videos from their site in their terms of service. By proceeding, you agree to ensure compliance with the terms and conditions of all websites that you use at your own responsibility and risk. You also agree to take responsibility for ensuring your compliance with applicable laws in your local jurisdiction.</source>
        <translation>Manche Videoplattformen erlauben das Herunterladen ihrer Inhalte für den persönlichen Gebrauch, andere verbieten es in ihren Nutzungsbedingungen. Wenn Sie fortfahren, verpflichten Sie sich, die Bedingungen aller von Ihnen genutzten Websites in eigener Verantwortung und auf eigenes Risiko einzuhalten. Sie übernehmen außerdem die Verantwortung dafür, die an Ihrem Ort geltenden Gesetze einzuhalten.</translation>
    </message>
    <message>
        <source>I understand and agree to these terms.</source>
        <translation>Ich habe diese Bedingungen verstanden und stimme ihnen zu.</translation>
    </message>
</context>
<context>
    <name>InvalidXMLException</name>
    <message>
        <source>&lt;%1&gt; is unexpected in this context%2</source>
        <translation>&lt;%1&gt; ist an dieser Stelle nicht erwartet%2</translation>
    </message>
    <message>
        <source>Invalid Reference: The element &lt;%1&gt; referred to %2 which does not exist</source>
        <translation>Ungültiger Verweis: Das Element &lt;%1&gt; verweist auf %2, das nicht existiert</translation>
    </message>
    <message>
        <source>The element &lt;%1&gt; is inconsistent with the previous element %2 found in this context</source>
        <translation>Das Element &lt;%1&gt; passt nicht zu dem vorherigen Element %2 an dieser Stelle</translation>
    </message>
    <message>
        <source>Element &lt;%1&gt; can only occur once in this context</source>
        <translation>Das Element &lt;%1&gt; darf an dieser Stelle nur einmal vorkommen</translation>
    </message>
    <message>
        <source>The %1 type &apos;%2&apos; is unknown</source>
        <translation>Der %1-Typ „%2“ ist unbekannt</translation>
    </message>
    <message>
        <source>The name &apos;%2&apos; for the element &apos;%1&apos; can only occur once in this context</source>
        <translation>Der Name „%2“ für das Element „%1“ darf an dieser Stelle nur einmal vorkommen</translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot be a child of &lt;%2&gt; in this context.</source>
        <translation>&lt;%1&gt; kann an dieser Stelle kein Unterelement von &lt;%2&gt; sein.</translation>
    </message>
    <message>
        <source>XML Validation Error: The element &lt;%1&gt; is not defined in the XML schema.</source>
        <translation>XML-Prüffehler: Das Element &lt;%1&gt; ist im XML-Schema nicht definiert.</translation>
    </message>
    <message>
        <source>XML Validation Error: The attribute with the name &quot;%2&quot; is not defined as a child of &lt;%1&gt;.</source>
        <translation>XML-Prüffehler: Das Attribut mit dem Namen „%2“ ist für &lt;%1&gt; nicht definiert.</translation>
    </message>
    <message>
        <source>Repeated &lt;Character&gt; element. If one of your characters is the background, rename the &lt;Character&gt; tag of that one into &lt;Background&gt;!</source>
        <translation>Wiederholtes Element &lt;Character&gt;. Wenn eine Ihrer Figuren der Hintergrund ist, benennen Sie deren Tag &lt;Character&gt; in &lt;Background&gt; um!</translation>
    </message>
    <message>
        <source>The file you are trying to load was created with a version of the program that is more recent than yours.</source>
        <translation>Die Datei, die Sie laden möchten, wurde mit einer neueren Version des Programms erstellt als der, die Sie verwenden.</translation>
    </message>
    <message>
        <source>XML Parsing Error in file &apos;%1&apos; at line %2, position %3:
%4
%5</source>
        <translation>XML-Syntaxfehler in der Datei „%1“ in Zeile %2, Position %3:
%4
%5</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Use system language</source>
        <translation>Systemsprache verwenden</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &apos;%1&apos;: %.0f%%</source>
        <translation>Eingangslautstärke für „%1“: %.0f%%</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>Mithören einschalten</translation>
    </message>
</context>
<context>
    <name>LoadableFromXML</name>
    <message>
        <source>ERROR: The file %1 is too large to be a settings file.</source>
        <translation>FEHLER: Die Datei %1 ist zu groß für eine Einstellungsdatei.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>No soundfont for piano playback: install the package fluid-soundfont-gm.</source>
        <translation>Kein Soundfont für die Klavierwiedergabe: Installieren Sie das Paket fluid-soundfont-gm.</translation>
    </message>
    <message>
        <source>Piano playback needs a soundfont, which is not installed.&lt;br/&gt;Download it now?</source>
        <translation>Die Klavierwiedergabe braucht einen Soundfont, der nicht installiert ist.&lt;br/&gt;Jetzt herunterladen?</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback...</source>
        <translation>Soundfont für die Klavierwiedergabe wird heruntergeladen...</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, and therefore, piano playback will be disabled.&lt;br/&gt;Please ensure that your computer is connected to the internet and try again.</source>
        <translation>Der Soundfont konnte nicht heruntergeladen werden, daher ist die Klavierwiedergabe abgeschaltet.&lt;br/&gt;Bitte prüfen Sie, ob Ihr Computer mit dem Internet verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Update wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Edit file</source>
        <translation>Datei bearbeiten</translation>
    </message>
    <message>
        <source>Piano and Staff</source>
        <translation>Klaviatur und Notensystem</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>Transparente Regler</translation>
    </message>
    <message>
        <source>Draw piano note lines</source>
        <translation>Linien der Klaviernoten zeichnen</translation>
    </message>
    <message>
        <source> - </source>
        <translation> – </translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>Audiodateien (</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>Audio- oder Videodatei öffnen</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Profil wählen</translation>
    </message>
    <message>
        <source>Number of overtone sliders</source>
        <translation>Anzahl der Obertonregler</translation>
    </message>
    <message>
        <source>Set the number of fixed overtone sliders visible on the screen</source>
        <translation>Die Anzahl der fest auf dem Bildschirm sichtbaren Obertonregler festlegen</translation>
    </message>
    <message>
        <source>Brightness: Dynamic range top level</source>
        <translation>Helligkeit: Obergrenze des Dynamikbereichs</translation>
    </message>
    <message>
        <source>Contrast: Displayed dynamic range</source>
        <translation>Kontrast: angezeigter Dynamikbereich</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensität:</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %1 dB</source>
        <translation>Angezeigter Dynamikbereich (Kontrast): %1 dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %1 dB</source>
        <translation>Obergrenze des Dynamikbereichs (Helligkeit): %1 dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>Gesamtlautstärke für alle Audiowiedergaben: %1%</translation>
    </message>
    <message>
        <source>This feature is not yet implemented.</source>
        <translation>Diese Funktion ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Sonvela</source>
        <translation>Sonvela</translation>
    </message>
    <message>
        <source>%1 applied.</source>
        <translation>%1 angewendet.</translation>
    </message>
    <message>
        <source>The profile &apos;%1&apos; was applied.</source>
        <translation>Das Profil „%1“ wurde angewendet.</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>Alle Marker ausblenden</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>Alle Marker anzeigen</translation>
    </message>
    <message>
        <source>Current translation was reloaded.</source>
        <translation>Die aktuelle Übersetzung wurde neu geladen.</translation>
    </message>
    <message>
        <source>Sonvela %1 is available.&lt;br/&gt;Download and install it now?</source>
        <translation>Sonvela %1 ist verfügbar.&lt;br/&gt;Jetzt herunterladen und installieren?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>the file %1 is no longer there.</source>
        <translation>die Datei %1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>the file %1 was changed after Sonvela ended.</source>
        <translation>die Datei %1 wurde geändert, nachdem Sonvela beendet wurde.</translation>
    </message>
    <message>
        <source>the file %1 could not be opened.</source>
        <translation>die Datei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>the file %1 is open with other changes.</source>
        <translation>die Datei %1 ist mit anderen Änderungen geöffnet.</translation>
    </message>
    <message>
        <source>the audio left behind is not complete.</source>
        <translation>die zurückgelassenen Audiodaten sind nicht vollständig.</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Ein neues Dokument anlegen
Neu</translation>
    </message>
    <message>
        <source>&amp;Open Local File...</source>
        <translation>Lokale Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ein vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Video Link...</source>
        <translation>&amp;Video-Link öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Das aktive Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Save a&amp;ll</source>
        <translation>&amp;Alle speichern</translation>
    </message>
    <message>
        <source>Save all open documents
Save All</source>
        <translation>Alle geöffneten Dokumente speichern
Alle speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Das aktive Dokument schließen
Schließen</translation>
    </message>
    <message>
        <source>Loaded File &amp;Info...</source>
        <translation>&amp;Informationen zur geladenen Datei...</translation>
    </message>
    <message>
        <source>Show information about the current file
Loaded File Info</source>
        <translation>Informationen über die aktuelle Datei anzeigen
Dateiinformationen</translation>
    </message>
    <message>
        <source>Export Sc&amp;reenshot</source>
        <translation>Bildschirmfoto e&amp;xportieren</translation>
    </message>
    <message>
        <source>Save a screenshot
Export Screenshot</source>
        <translation>Ein Bildschirmfoto speichern
Bildschirmfoto exportieren</translation>
    </message>
    <message>
        <source>Export &amp;Data</source>
        <translation>&amp;Daten exportieren</translation>
    </message>
    <message>
        <source>Export selected analysis output to spreadsheet file.</source>
        <translation>Die ausgewählten Analysewerte in eine Tabellendatei exportieren.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Die letzte Aktion rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederherstellen
Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen
Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen
Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Den Inhalt der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Die Auswahl löschen
Löschen</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Auf Auswahl zuschneiden</translation>
    </message>
    <message>
        <source>Crop recording to current selection
Crop</source>
        <translation>Die Aufnahme auf die aktuelle Auswahl zuschneiden
Zuschneiden</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>Select the entire recording
Select All</source>
        <translation>Die gesamte Aufnahme auswählen
Alles auswählen</translation>
    </message>
    <message>
        <source>Select &amp;visible range</source>
        <translation>&amp;Sichtbaren Bereich auswählen</translation>
    </message>
    <message>
        <source>Select the part of the recording that is visible on the screen
Select Visible Range</source>
        <translation>Den Teil der Aufnahme auswählen, der auf dem Bildschirm zu sehen ist
Sichtbaren Bereich auswählen</translation>
    </message>
    <message>
        <source>Set s&amp;election...</source>
        <translation>Auswahl &amp;festlegen...</translation>
    </message>
    <message>
        <source>Enter the start and end of the selection
Set Selection</source>
        <translation>Anfang und Ende der Auswahl eingeben
Auswahl festlegen</translation>
    </message>
    <message>
        <source>Reset se&amp;lection</source>
        <translation>Auswahl auf&amp;heben</translation>
    </message>
    <message>
        <source>Remove the highlighting of the current selection, so that nothing is selected.
Reset Selection</source>
        <translation>Die Hervorhebung der aktuellen Auswahl entfernen, sodass nichts ausgewählt ist.
Auswahl aufheben</translation>
    </message>
    <message>
        <source>Loc&amp;k selection</source>
        <translation>Auswahl s&amp;perren</translation>
    </message>
    <message>
        <source>If checked, a single-click won&apos;t reset the current selection.
Lock selection</source>
        <translation>Wenn aktiviert, hebt ein einfacher Klick die aktuelle Auswahl nicht auf.
Auswahl sperren</translation>
    </message>
    <message>
        <source>Fade &amp;in</source>
        <translation>Ein&amp;blenden</translation>
    </message>
    <message>
        <source>Fade in the current selection</source>
        <translation>Die aktuelle Auswahl einblenden</translation>
    </message>
    <message>
        <source>Fade &amp;out</source>
        <translation>Ausblen&amp;den</translation>
    </message>
    <message>
        <source>Fade out the current selection</source>
        <translation>Die aktuelle Auswahl ausblenden</translation>
    </message>
    <message>
        <source>&amp;Normalize volume</source>
        <translation>Lautstärke &amp;normalisieren</translation>
    </message>
    <message>
        <source>Raise the volume of the selection to the highest level without clipping
Normalize Volume</source>
        <translation>Die Lautstärke der Auswahl ohne Übersteuerung auf den höchsten Pegel anheben
Lautstärke normalisieren</translation>
    </message>
    <message>
        <source>Replace &amp;with silence</source>
        <translation>Durch Stille erse&amp;tzen</translation>
    </message>
    <message>
        <source>Replace the current selection with silence
Replace with Silence</source>
        <translation>Die aktuelle Auswahl durch Stille ersetzen
Durch Stille ersetzen</translation>
    </message>
    <message>
        <source>Insert &amp;silence...</source>
        <translation>St&amp;ille einfügen...</translation>
    </message>
    <message>
        <source>Insert silence of a given length at the cursor
Insert Silence</source>
        <translation>Stille einer bestimmten Länge am Cursor einfügen
Stille einfügen</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator...</source>
        <translation>Ton&amp;generator öffnen...</translation>
    </message>
    <message>
        <source>Generate synthetic tone or sound.</source>
        <translation>Einen synthetischen Ton oder Klang erzeugen.</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Hineinzoomen</translation>
    </message>
    <message>
        <source>Zoom in on the time axis
Zoom In</source>
        <translation>In die Zeitachse hineinzoomen
Hineinzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>He&amp;rauszoomen</translation>
    </message>
    <message>
        <source>Zoom out on the time axis
Zoom Out</source>
        <translation>Aus der Zeitachse herauszoomen
Herauszoomen</translation>
    </message>
    <message>
        <source>Zoom to &amp;selection</source>
        <translation>Auf &amp;Auswahl zoomen</translation>
    </message>
    <message>
        <source>Zoom so that the current selection fills the view
Zoom to Selection</source>
        <translation>So zoomen, dass die aktuelle Auswahl die Ansicht ausfüllt
Auf Auswahl zoomen</translation>
    </message>
    <message>
        <source>Zoom out &amp;fully</source>
        <translation>&amp;Ganz herauszoomen</translation>
    </message>
    <message>
        <source>Zoom out so that the whole recording is visible
Zoom Out Fully</source>
        <translation>So weit herauszoomen, dass die ganze Aufnahme zu sehen ist
Ganz herauszoomen</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>Zeit&amp;leiste</translation>
    </message>
    <message>
        <source>Show or hide the Timeline View
Toggle Timeline</source>
        <translation>Die Zeitleiste ein- oder ausblenden
Zeitleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>&amp;Wellenform</translation>
    </message>
    <message>
        <source>Show or hide the Waveform View
Toggle Waveform</source>
        <translation>Die Wellenformansicht ein- oder ausblenden
Wellenform ein/aus</translation>
    </message>
    <message>
        <source>V&amp;ideo</source>
        <translation>&amp;Video</translation>
    </message>
    <message>
        <source>Show or hide the Video View
Toggle Video</source>
        <translation>Die Videoansicht ein- oder ausblenden
Video ein/aus</translation>
    </message>
    <message>
        <source>Pi&amp;ano</source>
        <translation>Kla&amp;viatur</translation>
    </message>
    <message>
        <source>Show or hide the Piano Keyboard
Toggle Piano</source>
        <translation>Die Klaviatur ein- oder ausblenden
Klaviatur ein/aus</translation>
    </message>
    <message>
        <source>Staff &amp;View</source>
        <translation>Noten&amp;system</translation>
    </message>
    <message>
        <source>Show or hide the Staff View
Toggle Staff View</source>
        <translation>Das Notensystem ein- oder ausblenden
Notensystem ein/aus</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Stat&amp;usleiste</translation>
    </message>
    <message>
        <source>Short-term Audio / &amp;EGG</source>
        <translation>Kurzzeit-Audio / &amp;EGG</translation>
    </message>
    <message>
        <source>Show or hide the Short Term Audio and EGG Window
Toggle Short Term Audio / EGG</source>
        <translation>Das Fenster für Kurzzeit-Audio und EGG ein- oder ausblenden
Kurzzeit-Audio / EGG ein/aus</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>EGG-&amp;Verlauf</translation>
    </message>
    <message>
        <source>Show or hide the EGG History View
Toggle EGG History</source>
        <translation>Die Ansicht des EGG-Verlaufs ein- oder ausblenden
EGG-Verlauf ein/aus</translation>
    </message>
    <message>
        <source>Vi&amp;brato</source>
        <translation>Vi&amp;brato</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>Datei-/&amp;Markerliste</translation>
    </message>
    <message>
        <source>Show or hide the Marker List
Marker List</source>
        <translation>Die Markerliste ein- oder ausblenden
Markerliste</translation>
    </message>
    <message>
        <source>&amp;Vowel Chart</source>
        <translation>V&amp;okaldiagramm</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart
Toggle Vowel Chart</source>
        <translation>Das Vokaldiagramm ein- oder ausblenden
Vokaldiagramm ein/aus</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>Anal&amp;yse</translation>
    </message>
    <message>
        <source>Fr&amp;equency scale</source>
        <translation>&amp;Frequenzskala</translation>
    </message>
    <message>
        <source>Show or hide the frequency scale of the Long-term view
Toggle Frequency Scale</source>
        <translation>Die Frequenzskala der Langzeitansicht ein- oder ausblenden
Frequenzskala ein/aus</translation>
    </message>
    <message>
        <source>I&amp;ntensity scale</source>
        <translation>&amp;Intensitätsskala</translation>
    </message>
    <message>
        <source>Show or hide the intensity scale of the Short-term view
Toggle Intensity Scale</source>
        <translation>Die Intensitätsskala der Kurzzeitansicht ein- oder ausblenden
Intensitätsskala ein/aus</translation>
    </message>
    <message>
        <source>&amp;Time scale</source>
        <translation>&amp;Zeitskala</translation>
    </message>
    <message>
        <source>Show or hide the time scale of the Long-term view
Toggle Time Scale</source>
        <translation>Die Zeitskala der Langzeitansicht ein- oder ausblenden
Zeitskala ein/aus</translation>
    </message>
    <message>
        <source>Timeline ti&amp;me scale</source>
        <translation>Zeitskala der Zeitleis&amp;te</translation>
    </message>
    <message>
        <source>Show or hide the time scale of the Timeline
Toggle Timeline Time Scale</source>
        <translation>Die Zeitskala der Zeitleiste ein- oder ausblenden
Zeitskala der Zeitleiste ein/aus</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>Weitere Zeitskalen</translation>
    </message>
    <message>
        <source>Show or hide the time scales for Waveform, EGG History, and Vibrato</source>
        <translation>Die Zeitskalen von Wellenform, EGG-Verlauf und Vibrato ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show markers on &amp;spectrogram</source>
        <translation>Marker im S&amp;pektrogramm anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the markers in the Long-term view</source>
        <translation>Die Marker in der Langzeitansicht ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show markers on t&amp;imeline</source>
        <translation>Marker auf der Zeitleiste an&amp;zeigen</translation>
    </message>
    <message>
        <source>Show or hide the markers on the Timeline</source>
        <translation>Die Marker auf der Zeitleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Staff lines and &amp;clef</source>
        <translation>Notenlinien und Notens&amp;chlüssel</translation>
    </message>
    <message>
        <source>Show or hide the staff lines and the clef
Staff Lines and Clef</source>
        <translation>Die Notenlinien und den Notenschlüssel ein- oder ausblenden
Notenlinien und Notenschlüssel</translation>
    </message>
    <message>
        <source>Add frequency r&amp;uler</source>
        <translation>Frequenzlinie &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add a new ruler (a visual guide to mark a frequency)</source>
        <translation>Eine neue Frequenzlinie hinzufügen (eine Hilfslinie, die eine Frequenz markiert)</translation>
    </message>
    <message>
        <source>&amp;Delete all rulers</source>
        <translation>Alle Frequenzlinien &amp;entfernen</translation>
    </message>
    <message>
        <source>Delete all frequency rulers</source>
        <translation>Alle Frequenzlinien löschen</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>V&amp;ollbild</translation>
    </message>
    <message>
        <source>Show the window on the full screen
Full Screen</source>
        <translation>Das Fenster im Vollbild anzeigen
Vollbild</translation>
    </message>
    <message>
        <source>&amp;Reset window layout</source>
        <translation>Fensteranordnu&amp;ng zurücksetzen</translation>
    </message>
    <message>
        <source>Restore the default arrangement of the views
Reset Window Layout</source>
        <translation>Die Standardanordnung der Ansichten wiederherstellen
Fensteranordnung zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Add filter</source>
        <translation>Filter &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add a frequency filter for the selected range</source>
        <translation>Einen Frequenzfilter für den ausgewählten Bereich hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete all filters</source>
        <translation>Alle Filter &amp;löschen</translation>
    </message>
    <message>
        <source>Delete all frequency filters</source>
        <translation>Alle Frequenzfilter löschen</translation>
    </message>
    <message>
        <source>&amp;Filter playback</source>
        <translation>&amp;Wiedergabe filtern</translation>
    </message>
    <message>
        <source>Apply the frequency filters to the playback</source>
        <translation>Die Frequenzfilter auf die Wiedergabe anwenden</translation>
    </message>
    <message>
        <source>A&amp;pply filters</source>
        <translation>Filter an&amp;wenden</translation>
    </message>
    <message>
        <source>Apply the frequency filters to the analysis</source>
        <translation>Die Frequenzfilter auf die Analyse anwenden</translation>
    </message>
    <message>
        <source>&amp;Keep only filtered frequencies (+)</source>
        <translation>Nur gefilterte Frequenzen &amp;behalten (+)</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else</source>
        <translation>Nur die Frequenzen in den gefilterten Bereichen behalten und alles andere stummschalten</translation>
    </message>
    <message>
        <source>&amp;Mute filtered frequencies (-)</source>
        <translation>Gefilterte Frequenzen &amp;stummschalten (-)</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else</source>
        <translation>Die Frequenzen in den gefilterten Bereichen stummschalten und alles andere behalten</translation>
    </message>
    <message>
        <source>Create filters from Average Spectrum</source>
        <translation>Filter aus dem mittleren Spektrum erzeugen</translation>
    </message>
    <message>
        <source>&amp;Rectangular filter shape</source>
        <translation>&amp;Rechteckige Filterform</translation>
    </message>
    <message>
        <source>Draw the frequency filters as rectangles</source>
        <translation>Die Frequenzfilter als Rechtecke zeichnen</translation>
    </message>
    <message>
        <source>F&amp;ormant filter shape</source>
        <translation>F&amp;ormant-Filterform</translation>
    </message>
    <message>
        <source>Draw the frequency filters as formant curves</source>
        <translation>Die Frequenzfilter als Formantkurven zeichnen</translation>
    </message>
    <message>
        <source>Show response &amp;curve</source>
        <translation>Frequenzgang an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Add marker</source>
        <translation>Marker &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add a marker at the cursor position or for the selection
Add Marker</source>
        <translation>Einen Marker an der Cursorposition oder für die Auswahl hinzufügen
Marker hinzufügen</translation>
    </message>
    <message>
        <source>Thumb &amp;up</source>
        <translation>Daumen h&amp;och</translation>
    </message>
    <message>
        <source>Rate the current marker as good
Thumb Up</source>
        <translation>Den aktuellen Marker als gut bewerten
Daumen hoch</translation>
    </message>
    <message>
        <source>Thumb &amp;down</source>
        <translation>Daumen &amp;runter</translation>
    </message>
    <message>
        <source>Rate the current marker as bad
Thumb Down</source>
        <translation>Den aktuellen Marker als schlecht bewerten
Daumen runter</translation>
    </message>
    <message>
        <source>&amp;Previous marker</source>
        <translation>&amp;Vorheriger Marker</translation>
    </message>
    <message>
        <source>Go to the previous marker
Previous Marker</source>
        <translation>Zum vorherigen Marker gehen
Vorheriger Marker</translation>
    </message>
    <message>
        <source>&amp;Next marker</source>
        <translation>&amp;Nächster Marker</translation>
    </message>
    <message>
        <source>Go to the next marker
Next Marker</source>
        <translation>Zum nächsten Marker gehen
Nächster Marker</translation>
    </message>
    <message>
        <source>&amp;Zoom to current marker</source>
        <translation>Auf aktuellen Marker &amp;zoomen</translation>
    </message>
    <message>
        <source>Zoom so that the current marker fills the view</source>
        <translation>So zoomen, dass der aktuelle Marker die Ansicht ausfüllt</translation>
    </message>
    <message>
        <source>Show a&amp;uto markers</source>
        <translation>&amp;Automatische Marker anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the markers made automatically for each take
Auto Markers</source>
        <translation>Die automatisch für jede Aufnahme gesetzten Marker ein- oder ausblenden
Automatische Marker</translation>
    </message>
    <message>
        <source>Show p&amp;oint markers</source>
        <translation>&amp;Punktmarker anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the markers of single points in time
Point Markers</source>
        <translation>Die Marker einzelner Zeitpunkte ein- oder ausblenden
Punktmarker</translation>
    </message>
    <message>
        <source>Show &amp;range markers</source>
        <translation>&amp;Bereichsmarker anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the markers of time ranges
Range Markers</source>
        <translation>Die Marker von Zeitbereichen ein- oder ausblenden
Bereichsmarker</translation>
    </message>
    <message>
        <source>Show a&amp;ll markers</source>
        <translation>A&amp;lle Marker anzeigen</translation>
    </message>
    <message>
        <source>Show markers of all types
Show all markers</source>
        <translation>Marker aller Arten anzeigen
Alle Marker anzeigen</translation>
    </message>
    <message>
        <source>&amp;Merge markers</source>
        <translation>Marker zusa&amp;mmenführen</translation>
    </message>
    <message>
        <source>Merge the selected markers into one
Merge Markers</source>
        <translation>Die ausgewählten Marker zu einem zusammenführen
Marker zusammenführen</translation>
    </message>
    <message>
        <source>&amp;Delete marker</source>
        <translation>Marker &amp;löschen</translation>
    </message>
    <message>
        <source>Delete the current marker
Delete Marker</source>
        <translation>Den aktuellen Marker löschen
Marker löschen</translation>
    </message>
    <message>
        <source>Uncheck all markers</source>
        <translation>Alle Marker abwählen</translation>
    </message>
    <message>
        <source>Uncheck all markers selected for comparison</source>
        <translation>Alle für den Vergleich ausgewählten Marker abwählen</translation>
    </message>
    <message>
        <source>&amp;Import folder structure</source>
        <translation>Ordnerstruktur &amp;importieren</translation>
    </message>
    <message>
        <source>Add all media files in a folder and its subfolders to the search index
Import folder</source>
        <translation>Alle Mediendateien eines Ordners und seiner Unterordner in den Suchindex aufnehmen
Ordner importieren</translation>
    </message>
    <message>
        <source>&amp;Export markers...</source>
        <translation>Marker e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export the markers to a file
Export Markers</source>
        <translation>Die Marker in eine Datei exportieren
Marker exportieren</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>Datei-/Marker&amp;liste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Play selected tones</source>
        <translation>Ausgewählte Töne &amp;abspielen</translation>
    </message>
    <message>
        <source>Start playing all tones that have been selected with Ctrl-Click
Start playing selected tones</source>
        <translation>Alle mit Strg+Klick ausgewählten Töne abspielen
Ausgewählte Töne abspielen</translation>
    </message>
    <message>
        <source>&amp;Stop playing tones</source>
        <translation>Töne &amp;stoppen</translation>
    </message>
    <message>
        <source>Stop playing tones
Stop playing tones</source>
        <translation>Das Abspielen der Töne beenden
Töne stoppen</translation>
    </message>
    <message>
        <source>&amp;Deselect all tones</source>
        <translation>Alle Töne ab&amp;wählen</translation>
    </message>
    <message>
        <source>Deselect all tones on the piano keyboard and on the overtone sliders.
Deselect all tones.</source>
        <translation>Alle Töne auf der Klaviatur und auf den Obertonreglern abwählen.
Alle Töne abwählen.</translation>
    </message>
    <message>
        <source>Show &amp;overtone sliders</source>
        <translation>&amp;Obertonregler anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the overtone sliders
Show Sliders</source>
        <translation>Die Obertonregler ein- oder ausblenden
Regler anzeigen</translation>
    </message>
    <message>
        <source>&amp;Fix overtone sliders on screen</source>
        <translation>Obertonregler am Bildschirm &amp;fixieren</translation>
    </message>
    <message>
        <source>Fix sliders on screen. If this is not checked, sliders are fixed to a specific time of the recording
Fix Sliders on Screen</source>
        <translation>Regler am Bildschirm fixieren. Ist dies nicht aktiviert, sind die Regler an eine bestimmte Zeit der Aufnahme gebunden
Regler am Bildschirm fixieren</translation>
    </message>
    <message>
        <source>&amp;Transcription tool</source>
        <translation>&amp;Transkriptionswerkzeug</translation>
    </message>
    <message>
        <source>Draw note sliders with the transcription pencil
Transcription Tool</source>
        <translation>Notenregler mit dem Transkriptionsstift zeichnen
Transkriptionswerkzeug</translation>
    </message>
    <message>
        <source>&amp;Insert note slider</source>
        <translation>&amp;Notenregler einfügen</translation>
    </message>
    <message>
        <source>Insert a note slider at the cursor position
Insert Note Slider</source>
        <translation>Einen Notenregler an der Cursorposition einfügen
Notenregler einfügen</translation>
    </message>
    <message>
        <source>De&amp;lete note slider</source>
        <translation>Notenregler &amp;löschen</translation>
    </message>
    <message>
        <source>Delete the selected note slider
Delete Note Slider</source>
        <translation>Den ausgewählten Notenregler löschen
Notenregler löschen</translation>
    </message>
    <message>
        <source>Space sliders &amp;evenly</source>
        <translation>Regler &amp;gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>Space the note sliders evenly across the selection
Space Sliders Evenly</source>
        <translation>Die Notenregler gleichmäßig über die Auswahl verteilen
Regler gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>So&amp;rt sliders</source>
        <translation>Regler so&amp;rtieren</translation>
    </message>
    <message>
        <source>Sort the note sliders by ascending pitch</source>
        <translation>Die Notenregler nach aufsteigender Tonhöhe sortieren</translation>
    </message>
    <message>
        <source>Swap &amp;undertone with fundamental</source>
        <translation>&amp;Unterton mit Grundton tauschen</translation>
    </message>
    <message>
        <source>If the slider has undertones, change the slider so that the lowest undertone becomes the new fundamental</source>
        <translation>Hat der Regler Untertöne, wird er so geändert, dass der tiefste Unterton zum neuen Grundton wird</translation>
    </message>
    <message>
        <source>Lo&amp;ad slider layout...</source>
        <translation>Reglerlayout la&amp;den...</translation>
    </message>
    <message>
        <source>Load a layout of overtone sliders from a file
Load Slider Layout</source>
        <translation>Ein Layout von Obertonreglern aus einer Datei laden
Reglerlayout laden</translation>
    </message>
    <message>
        <source>Sa&amp;ve slider layout...</source>
        <translation>Reglerlayout spei&amp;chern...</translation>
    </message>
    <message>
        <source>Save the layout of the overtone sliders to a file
Save Slider Layout</source>
        <translation>Das Layout der Obertonregler in einer Datei speichern
Reglerlayout speichern</translation>
    </message>
    <message>
        <source>Export note sliders as &amp;MIDI...</source>
        <translation>Notenregler als &amp;MIDI exportieren...</translation>
    </message>
    <message>
        <source>Save the note sliders as a MIDI file</source>
        <translation>Die Notenregler als MIDI-Datei speichern</translation>
    </message>
    <message>
        <source>Rewind to s&amp;tart</source>
        <translation>Zum &amp;Anfang</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording
Rewind to Start</source>
        <translation>Den Cursor an den Anfang der Aufnahme setzen
Zum Anfang</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Ab&amp;spielen</translation>
    </message>
    <message>
        <source>Play the recording from the cursor or the selection
Play</source>
        <translation>Die Aufnahme ab dem Cursor oder die Auswahl abspielen
Abspielen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Stop recording and playback
Stop</source>
        <translation>Aufnahme und Wiedergabe beenden
Stopp</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Au&amp;fnehmen</translation>
    </message>
    <message>
        <source>Start recording and analyzing
Record</source>
        <translation>Aufnahme und Analyse starten
Aufnehmen</translation>
    </message>
    <message>
        <source>Forward to &amp;end</source>
        <translation>Zum &amp;Ende</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording
Forward to End</source>
        <translation>Den Cursor an das Ende der Aufnahme setzen
Zum Ende</translation>
    </message>
    <message>
        <source>&amp;Loop selection</source>
        <translation>Auswahl in S&amp;chleife</translation>
    </message>
    <message>
        <source>Play the selection again and again
Loop Selection</source>
        <translation>Die Auswahl immer wieder abspielen
Auswahl in Schleife</translation>
    </message>
    <message>
        <source>Repla&amp;y last take</source>
        <translation>&amp;Letzte Aufnahme abspielen</translation>
    </message>
    <message>
        <source>Replay the last recorded segment</source>
        <translation>Den zuletzt aufgenommenen Abschnitt noch einmal abspielen</translation>
    </message>
    <message>
        <source>Save &amp;profile...</source>
        <translation>&amp;Profil speichern...</translation>
    </message>
    <message>
        <source>Save the current settings as a profile</source>
        <translation>Die aktuellen Einstellungen als Profil speichern</translation>
    </message>
    <message>
        <source>&amp;Manage profiles...</source>
        <translation>Profile &amp;verwalten...</translation>
    </message>
    <message>
        <source>Rename, delete, import and export profiles</source>
        <translation>Profile umbenennen, löschen, importieren und exportieren</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Change the settings of the program
Options</source>
        <translation>Die Einstellungen des Programms ändern
Optionen</translation>
    </message>
    <message>
        <source>Tile &amp;horizontally</source>
        <translation>&amp;Untereinander anordnen</translation>
    </message>
    <message>
        <source>Arrange the windows one above the other
Tile Horizontally</source>
        <translation>Die Fenster übereinander anordnen
Untereinander anordnen</translation>
    </message>
    <message>
        <source>Tile &amp;vertically</source>
        <translation>&amp;Nebeneinander anordnen</translation>
    </message>
    <message>
        <source>Arrange the windows side by side
Tile Vertically</source>
        <translation>Die Fenster nebeneinander anordnen
Nebeneinander anordnen</translation>
    </message>
    <message>
        <source>&amp;Maximize current window</source>
        <translation>Aktuelles Fenster &amp;maximieren</translation>
    </message>
    <message>
        <source>Turn off tiling and maximize the current window
No Tiling</source>
        <translation>Die Anordnung aufheben und das aktuelle Fenster maximieren
Keine Anordnung</translation>
    </message>
    <message>
        <source>Move tab to &amp;other pane</source>
        <translation>Reiter in &amp;anderen Bereich verschieben</translation>
    </message>
    <message>
        <source>&amp;Store contents in second window</source>
        <translation>Inhalt in &amp;zweitem Fenster ablegen</translation>
    </message>
    <message>
        <source>Create new window for current selection to compare different sections of the same file
New window of current selection</source>
        <translation>Ein neues Fenster mit der aktuellen Auswahl anlegen, um verschiedene Abschnitte derselben Datei zu vergleichen
Neues Fenster mit der aktuellen Auswahl</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>Close all files
Close all files</source>
        <translation>Alle Dateien schließen
Alle Dateien schließen</translation>
    </message>
    <message>
        <source>Close all &amp;but active</source>
        <translation>Alle außer der aktiven s&amp;chließen</translation>
    </message>
    <message>
        <source>Close all files except the active one
Close all but active</source>
        <translation>Alle Dateien außer der aktiven schließen
Alle außer der aktiven schließen</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Die Hilfethemen anzeigen
Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>&amp;Schnellstart</translation>
    </message>
    <message>
        <source>Show the quick start guide
Quick Start</source>
        <translation>Die Schnellstartanleitung anzeigen
Schnellstart</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>&amp;Fensteranordnung wählen</translation>
    </message>
    <message>
        <source>Switch between the Modern and Classic Quennel Window Layouts.</source>
        <translation>Zwischen der modernen und der klassischen Quennel-Fensteranordnung wechseln.</translation>
    </message>
    <message>
        <source>Edit Translation</source>
        <translation>Übersetzung bearbeiten</translation>
    </message>
    <message>
        <source>Reload Translation</source>
        <translation>Übersetzung neu laden</translation>
    </message>
    <message>
        <source>Open sa&amp;mple files</source>
        <translation>&amp;Beispieldateien öffnen</translation>
    </message>
    <message>
        <source>Open the folder with the sample recordings</source>
        <translation>Den Ordner mit den Beispielaufnahmen öffnen</translation>
    </message>
    <message>
        <source>Send support &amp;request...</source>
        <translation>Support-&amp;Anfrage senden...</translation>
    </message>
    <message>
        <source>Send an email to Talvik Software with the logfiles of the latest program run attached
Send support request</source>
        <translation>Eine E-Mail an Talvik Software senden, mit den Protokolldateien des letzten Programmlaufs im Anhang
Support-Anfrage senden</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>&amp;Technischer Support im Web</translation>
    </message>
    <message>
        <source>Visit our website for technical support.</source>
        <translation>Unsere Website für technischen Support besuchen.</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>Check if a new version is available
Check new version</source>
        <translation>Prüfen, ob eine neue Version verfügbar ist
Nach neuer Version suchen</translation>
    </message>
    <message>
        <source>&amp;About Sonvela</source>
        <translation>&amp;Über Sonvela</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Über</translation>
    </message>
    <message>
        <source>Snap to music notes</source>
        <translation>An Noten einrasten</translation>
    </message>
    <message>
        <source>Snap to the frequencies of the keys on the piano.</source>
        <translation>An den Frequenzen der Klaviertasten einrasten.</translation>
    </message>
    <message>
        <source>Snap to spectral peaks</source>
        <translation>An spektralen Spitzen einrasten</translation>
    </message>
    <message>
        <source>Snap to the nearest peak in the spectrum of the actual recording.</source>
        <translation>An der nächsten Spitze im Spektrum der aktuellen Aufnahme einrasten.</translation>
    </message>
    <message>
        <source>Show spectro&amp;gram</source>
        <translation>Spektro&amp;gramm anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the spectrogram
Spectrogram</source>
        <translation>Das Spektrogramm ein- oder ausblenden
Spektrogramm</translation>
    </message>
    <message>
        <source>Show pitc&amp;h</source>
        <translation>&amp;Tonhöhe anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the pitch track
Pitch</source>
        <translation>Den Tonhöhenverlauf ein- oder ausblenden
Tonhöhe</translation>
    </message>
    <message>
        <source>Show spectrum</source>
        <translation>Spektrum anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the spectrum</source>
        <translation>Das Spektrum ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show average spectrum</source>
        <translation>Mittleres Spektrum anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the average spectrum of the selection</source>
        <translation>Das mittlere Spektrum der Auswahl ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show pitch</source>
        <translation>Tonhöhe anzeigen</translation>
    </message>
    <message>
        <source>Show or hide the pitch marker on the spectrum</source>
        <translation>Die Tonhöhenmarke im Spektrum ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Linear frequency scale</source>
        <translation>Lineare Frequenzskala</translation>
    </message>
    <message>
        <source>Show the frequency axis on a linear scale
Linear Scale</source>
        <translation>Die Frequenzachse linear darstellen
Lineare Skala</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale</source>
        <translation>Logarithmische Frequenzskala</translation>
    </message>
    <message>
        <source>Show the frequency axis on a logarithmic scale
Logarithmic Scale</source>
        <translation>Die Frequenzachse logarithmisch darstellen
Logarithmische Skala</translation>
    </message>
    <message>
        <source>Vertical spectrum</source>
        <translation>Vertikales Spektrum</translation>
    </message>
    <message>
        <source>Draw the spectrum with frequencies going up
Vertical Spectrum</source>
        <translation>Das Spektrum mit nach oben steigenden Frequenzen zeichnen
Vertikales Spektrum</translation>
    </message>
    <message>
        <source>Horizontal spectrum</source>
        <translation>Horizontales Spektrum</translation>
    </message>
    <message>
        <source>Draw the spectrum with frequencies going to the right
Horizontal Spectrum</source>
        <translation>Das Spektrum mit nach rechts steigenden Frequenzen zeichnen
Horizontales Spektrum</translation>
    </message>
    <message>
        <source>Vertical spectrogram</source>
        <translation>Vertikales Spektrogramm</translation>
    </message>
    <message>
        <source>Draw the spectrogram with frequencies going up
Vertical Spectrogram</source>
        <translation>Das Spektrogramm mit nach oben steigenden Frequenzen zeichnen
Vertikales Spektrogramm</translation>
    </message>
    <message>
        <source>Horizontal spectrogram</source>
        <translation>Horizontales Spektrogramm</translation>
    </message>
    <message>
        <source>Draw the spectrogram with frequencies going to the right
Horizontal Spectrogram</source>
        <translation>Das Spektrogramm mit nach rechts steigenden Frequenzen zeichnen
Horizontales Spektrogramm</translation>
    </message>
    <message>
        <source>Show note names</source>
        <translation>Notennamen anzeigen</translation>
    </message>
    <message>
        <source>Label the sliders with note names
Show Note Names</source>
        <translation>Die Regler mit Notennamen beschriften
Notennamen anzeigen</translation>
    </message>
    <message>
        <source>Show frequencies</source>
        <translation>Frequenzen anzeigen</translation>
    </message>
    <message>
        <source>Label the sliders with frequencies
Show Frequencies</source>
        <translation>Die Regler mit Frequenzen beschriften
Frequenzen anzeigen</translation>
    </message>
    <message>
        <source>Use sharps</source>
        <translation>Kreuze verwenden</translation>
    </message>
    <message>
        <source>Name notes with sharps instead of flats
Use Sharps</source>
        <translation>Noten mit Kreuzen statt mit Bs benennen
Kreuze verwenden</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>Transparente Regler</translation>
    </message>
    <message>
        <source>Draw the overtone sliders transparently
Transparent Sliders</source>
        <translation>Die Obertonregler durchscheinend zeichnen
Transparente Regler</translation>
    </message>
    <message>
        <source>Show tempered lines</source>
        <translation>Temperierte Linien anzeigen</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered scale
Tempered Lines</source>
        <translation>Die Linien der temperierten Stimmung zeichnen
Temperierte Linien</translation>
    </message>
    <message>
        <source>Toggle Short-term view</source>
        <translation>Kurzzeitansicht ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the Short-term view, which contains the Spectrum.
Toggle Short-term view</source>
        <translation>Die Kurzzeitansicht mit dem Spektrum ein- oder ausblenden.
Kurzzeitansicht ein/aus</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>Einfarbige Fläche</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>Farbige Fläche</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>Gestapelte Farben</translation>
    </message>
    <message>
        <source>Toggle Slider Snapping</source>
        <translation>Einrasten der Regler ein/aus</translation>
    </message>
    <message>
        <source>If set, sliders can only be moved to the nearest spectral peak or piano note. Click on the arrow to choose the snap target.
Toggle Slider Snapping</source>
        <translation>Wenn aktiviert, lassen sich die Regler nur auf die nächste spektrale Spitze oder Klaviernote ziehen. Ein Klick auf den Pfeil wählt das Einrastziel.
Einrasten der Regler ein/aus</translation>
    </message>
    <message>
        <source>Toggle Long-term view</source>
        <translation>Langzeitansicht ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the Long-term view, which contains the Spectrogram.
Toggle Long-term view</source>
        <translation>Die Langzeitansicht mit dem Spektrogramm ein- oder ausblenden.
Langzeitansicht ein/aus</translation>
    </message>
    <message>
        <source>Create a new horizontal tab group</source>
        <translation>Neue horizontale Reitergruppe anlegen</translation>
    </message>
    <message>
        <source>Create a new vertical tab group</source>
        <translation>Neue vertikale Reitergruppe anlegen</translation>
    </message>
    <message>
        <source>Add and edit marker...</source>
        <translation>Marker hinzufügen und bearbeiten...</translation>
    </message>
    <message>
        <source>Add a marker and edit its description
Add and Edit Marker</source>
        <translation>Einen Marker hinzufügen und seine Beschreibung bearbeiten
Marker hinzufügen und bearbeiten</translation>
    </message>
    <message>
        <source>Search markers</source>
        <translation>Marker suchen</translation>
    </message>
    <message>
        <source>Search the markers of the indexed files
Search Markers</source>
        <translation>Die Marker der indizierten Dateien durchsuchen
Marker suchen</translation>
    </message>
    <message>
        <source>Zoom in on current view</source>
        <translation>In aktuelle Ansicht hineinzoomen</translation>
    </message>
    <message>
        <source>Zoom in on the view under the mouse
Zoom In Current</source>
        <translation>In die Ansicht unter der Maus hineinzoomen
In aktuelle Ansicht hineinzoomen</translation>
    </message>
    <message>
        <source>Zoom out on current view</source>
        <translation>Aus aktueller Ansicht herauszoomen</translation>
    </message>
    <message>
        <source>Zoom out on the view under the mouse
Zoom Out Current</source>
        <translation>Aus der Ansicht unter der Maus herauszoomen
Aus aktueller Ansicht herauszoomen</translation>
    </message>
    <message>
        <source>Audio Options</source>
        <translation>Audiooptionen</translation>
    </message>
    <message>
        <source>Device Options</source>
        <translation>Geräteoptionen</translation>
    </message>
    <message>
        <source>Open the Device Options Dialog</source>
        <translation>Den Dialog der Geräteoptionen öffnen</translation>
    </message>
    <message>
        <source>Analyzer Options</source>
        <translation>Analyseoptionen</translation>
    </message>
    <message>
        <source>Analyzer View Options</source>
        <translation>Optionen der Analyseansicht</translation>
    </message>
    <message>
        <source>Colormap Options</source>
        <translation>Farbskala-Optionen</translation>
    </message>
    <message>
        <source>Scale Options</source>
        <translation>Skalenoptionen</translation>
    </message>
    <message>
        <source>Slider Options</source>
        <translation>Regleroptionen</translation>
    </message>
    <message>
        <source>Reinsert silence</source>
        <translation>Stille erneut einfügen</translation>
    </message>
    <message>
        <source>Center on reticule</source>
        <translation>Auf Fadenkreuz zentrieren</translation>
    </message>
    <message>
        <source>Toggle language</source>
        <translation>Sprache wechseln</translation>
    </message>
    <message>
        <source>Switch the interface language
Toggle Language</source>
        <translation>Die Sprache der Oberfläche wechseln
Sprache wechseln</translation>
    </message>
    <message>
        <source>Save data point</source>
        <translation>Datenpunkt speichern</translation>
    </message>
    <message>
        <source>Save the analysis values at the cursor</source>
        <translation>Die Analysewerte am Cursor speichern</translation>
    </message>
    <message>
        <source>Insert range marker</source>
        <translation>Bereichsmarker einfügen</translation>
    </message>
    <message>
        <source>Search marker</source>
        <translation>Marker suchen</translation>
    </message>
    <message>
        <source>Search marker
Search marker</source>
        <translation>Marker suchen
Marker suchen</translation>
    </message>
    <message>
        <source>Edit current marker...</source>
        <translation>Aktuellen Marker bearbeiten...</translation>
    </message>
    <message>
        <source>Edit the description of the current marker</source>
        <translation>Die Beschreibung des aktuellen Markers bearbeiten</translation>
    </message>
    <message>
        <source>Edit file description...</source>
        <translation>Dateibeschreibung bearbeiten...</translation>
    </message>
    <message>
        <source>Zoom to previous marker</source>
        <translation>Auf vorherigen Marker zoomen</translation>
    </message>
    <message>
        <source>Go to the previous marker and zoom to it
Zoom to Previous Marker</source>
        <translation>Zum vorherigen Marker gehen und auf ihn zoomen
Auf vorherigen Marker zoomen</translation>
    </message>
    <message>
        <source>Zoom to next marker</source>
        <translation>Auf nächsten Marker zoomen</translation>
    </message>
    <message>
        <source>Go to the next marker and zoom to it
Zoom to Next Marker</source>
        <translation>Zum nächsten Marker gehen und auf ihn zoomen
Auf nächsten Marker zoomen</translation>
    </message>
    <message>
        <source>Activate Marker 1</source>
        <translation>Marker 1 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 2</source>
        <translation>Marker 2 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 3</source>
        <translation>Marker 3 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 4</source>
        <translation>Marker 4 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 5</source>
        <translation>Marker 5 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 6</source>
        <translation>Marker 6 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 7</source>
        <translation>Marker 7 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 8</source>
        <translation>Marker 8 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 9</source>
        <translation>Marker 9 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 10</source>
        <translation>Marker 10 aktivieren</translation>
    </message>
    <message>
        <source>Rewind one page</source>
        <translation>Eine Seite zurück</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Zurückspulen</translation>
    </message>
    <message>
        <source>Rewind
Rewind</source>
        <translation>Zurückspulen
Zurückspulen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorspulen</translation>
    </message>
    <message>
        <source>Forward
Forward</source>
        <translation>Vorspulen
Vorspulen</translation>
    </message>
    <message>
        <source>Forward one page</source>
        <translation>Eine Seite vor</translation>
    </message>
    <message>
        <source>Rewind to start of file</source>
        <translation>Zum Dateianfang</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the file
Rewind to Start of File</source>
        <translation>Den Cursor an den Anfang der Datei setzen
Zum Dateianfang</translation>
    </message>
    <message>
        <source>Forward to end of file</source>
        <translation>Zum Dateiende</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the file
Forward to End of File</source>
        <translation>Den Cursor an das Ende der Datei setzen
Zum Dateiende</translation>
    </message>
    <message>
        <source>Increase input volume</source>
        <translation>Eingangslautstärke erhöhen</translation>
    </message>
    <message>
        <source>Decrease input volume</source>
        <translation>Eingangslautstärke verringern</translation>
    </message>
    <message>
        <source>Increase output volume</source>
        <translation>Ausgangslautstärke erhöhen</translation>
    </message>
    <message>
        <source>Decrease output volume</source>
        <translation>Ausgangslautstärke verringern</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>Spektrum normalisieren ein/aus</translation>
    </message>
    <message>
        <source>Toggle between normalized and unnormalized spectrum display
Normalize Spectrum</source>
        <translation>Zwischen normalisierter und nicht normalisierter Spektrumanzeige wechseln
Spektrum normalisieren</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>Analyseanzeige aus</translation>
    </message>
    <message>
        <source>Show only spectrogram</source>
        <translation>Nur Spektrogramm anzeigen</translation>
    </message>
    <message>
        <source>Show the Long-term view only
Show Only Spectrogram</source>
        <translation>Nur die Langzeitansicht anzeigen
Nur Spektrogramm anzeigen</translation>
    </message>
    <message>
        <source>Show only spectrum</source>
        <translation>Nur Spektrum anzeigen</translation>
    </message>
    <message>
        <source>Show the Short-term view only
Show Only Spectrum</source>
        <translation>Nur die Kurzzeitansicht anzeigen
Nur Spektrum anzeigen</translation>
    </message>
    <message>
        <source>Display Show Spectrogram Spectrum</source>
        <translation>Spektrogramm und Spektrum anzeigen</translation>
    </message>
    <message>
        <source>SelectProfile00</source>
        <translation>Profil 00 wählen</translation>
    </message>
    <message>
        <source>SelectProfile01</source>
        <translation>Profil 01 wählen</translation>
    </message>
    <message>
        <source>SelectProfile02</source>
        <translation>Profil 02 wählen</translation>
    </message>
    <message>
        <source>SelectProfile03</source>
        <translation>Profil 03 wählen</translation>
    </message>
    <message>
        <source>SelectProfile04</source>
        <translation>Profil 04 wählen</translation>
    </message>
    <message>
        <source>SelectProfile05</source>
        <translation>Profil 05 wählen</translation>
    </message>
    <message>
        <source>SelectProfile06</source>
        <translation>Profil 06 wählen</translation>
    </message>
    <message>
        <source>SelectProfile07</source>
        <translation>Profil 07 wählen</translation>
    </message>
    <message>
        <source>SelectProfile08</source>
        <translation>Profil 08 wählen</translation>
    </message>
    <message>
        <source>SelectProfile09</source>
        <translation>Profil 09 wählen</translation>
    </message>
    <message>
        <source>SelectProfile10</source>
        <translation>Profil 10 wählen</translation>
    </message>
    <message>
        <source>SelectProfile11</source>
        <translation>Profil 11 wählen</translation>
    </message>
    <message>
        <source>SelectProfile12</source>
        <translation>Profil 12 wählen</translation>
    </message>
    <message>
        <source>SelectProfile13</source>
        <translation>Profil 13 wählen</translation>
    </message>
    <message>
        <source>SelectProfile14</source>
        <translation>Profil 14 wählen</translation>
    </message>
    <message>
        <source>SelectProfile15</source>
        <translation>Profil 15 wählen</translation>
    </message>
    <message>
        <source>SelectProfile16</source>
        <translation>Profil 16 wählen</translation>
    </message>
    <message>
        <source>SelectProfile17</source>
        <translation>Profil 17 wählen</translation>
    </message>
    <message>
        <source>SelectProfile18</source>
        <translation>Profil 18 wählen</translation>
    </message>
    <message>
        <source>SelectProfile19</source>
        <translation>Profil 19 wählen</translation>
    </message>
    <message>
        <source>SelectProfile20</source>
        <translation>Profil 20 wählen</translation>
    </message>
    <message>
        <source>SelectProfile21</source>
        <translation>Profil 21 wählen</translation>
    </message>
    <message>
        <source>SelectProfile22</source>
        <translation>Profil 22 wählen</translation>
    </message>
    <message>
        <source>SelectProfile23</source>
        <translation>Profil 23 wählen</translation>
    </message>
    <message>
        <source>SelectProfile24</source>
        <translation>Profil 24 wählen</translation>
    </message>
    <message>
        <source>SelectProfile25</source>
        <translation>Profil 25 wählen</translation>
    </message>
    <message>
        <source>SelectProfile26</source>
        <translation>Profil 26 wählen</translation>
    </message>
    <message>
        <source>SelectProfile27</source>
        <translation>Profil 27 wählen</translation>
    </message>
    <message>
        <source>SelectProfile28</source>
        <translation>Profil 28 wählen</translation>
    </message>
    <message>
        <source>SelectProfile29</source>
        <translation>Profil 29 wählen</translation>
    </message>
    <message>
        <source>SelectProfile30</source>
        <translation>Profil 30 wählen</translation>
    </message>
    <message>
        <source>SelectProfile31</source>
        <translation>Profil 31 wählen</translation>
    </message>
    <message>
        <source>SelectProfile32</source>
        <translation>Profil 32 wählen</translation>
    </message>
    <message>
        <source>SelectProfile33</source>
        <translation>Profil 33 wählen</translation>
    </message>
    <message>
        <source>SelectProfile34</source>
        <translation>Profil 34 wählen</translation>
    </message>
    <message>
        <source>SelectProfile35</source>
        <translation>Profil 35 wählen</translation>
    </message>
    <message>
        <source>SelectProfile36</source>
        <translation>Profil 36 wählen</translation>
    </message>
    <message>
        <source>SelectProfile37</source>
        <translation>Profil 37 wählen</translation>
    </message>
    <message>
        <source>SelectProfile38</source>
        <translation>Profil 38 wählen</translation>
    </message>
    <message>
        <source>SelectProfile39</source>
        <translation>Profil 39 wählen</translation>
    </message>
    <message>
        <source>SelectProfile40</source>
        <translation>Profil 40 wählen</translation>
    </message>
    <message>
        <source>SelectProfile41</source>
        <translation>Profil 41 wählen</translation>
    </message>
    <message>
        <source>SelectProfile42</source>
        <translation>Profil 42 wählen</translation>
    </message>
    <message>
        <source>Use video</source>
        <translation>Video verwenden</translation>
    </message>
    <message>
        <source>Record video from the camera together with the sound
Use Video</source>
        <translation>Zusammen mit dem Ton Video von der Kamera aufnehmen
Video verwenden</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Start sound generator playback.</source>
        <translation>Wiedergabe des Tongenerators starten.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop sound generator playback.</source>
        <translation>Wiedergabe des Tongenerators beenden.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Record the sound generator output into a new file.</source>
        <translation>Die Ausgabe des Tongenerators in eine neue Datei aufnehmen.</translation>
    </message>
    <message>
        <source>Add vowel nodes</source>
        <translation>Vokalpunkte hinzufügen</translation>
    </message>
    <message>
        <source>Add vowel nodes
Add vowel nodes</source>
        <translation>Vokalpunkte hinzufügen
Vokalpunkte hinzufügen</translation>
    </message>
    <message>
        <source>Delete vowel node</source>
        <translation>Vokalpunkt löschen</translation>
    </message>
    <message>
        <source>Delete vowel node
Delete vowel node</source>
        <translation>Vokalpunkt löschen
Vokalpunkt löschen</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Spektrum normalisieren</translation>
    </message>
    <message>
        <source>Normalize spectrum to the loudest intensity</source>
        <translation>Das Spektrum auf die lauteste Intensität normalisieren</translation>
    </message>
    <message>
        <source>Pitch information</source>
        <translation>Tonhöheninformation</translation>
    </message>
    <message>
        <source>Cursor information</source>
        <translation>Cursorinformation</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Notenname</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch</source>
        <translation>Den Notennamen der aktuellen Tonhöhe anzeigen</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch</source>
        <translation>Die Frequenz der aktuellen Tonhöhe anzeigen</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Show the intensity in dB at the cursor position</source>
        <translation>Die Intensität in dB an der Cursorposition anzeigen</translation>
    </message>
    <message>
        <source>Repeat in all octaves</source>
        <translation>In allen Oktaven wiederholen</translation>
    </message>
    <message>
        <source>Show the fundamental ranges in every octave
Repeat in All Octaves</source>
        <translation>Die Grundtonbereiche in jeder Oktave anzeigen
In allen Oktaven wiederholen</translation>
    </message>
    <message>
        <source>Edit fundamental ranges...</source>
        <translation>Grundtonbereiche bearbeiten...</translation>
    </message>
    <message>
        <source>Edit the fundamental ranges of the staff view
Edit Fundamental Ranges</source>
        <translation>Die Grundtonbereiche des Notensystems bearbeiten
Grundtonbereiche bearbeiten</translation>
    </message>
    <message>
        <source>hide Staff view</source>
        <translation>Notensystem ausblenden</translation>
    </message>
    <message>
        <source>Vertical scale text</source>
        <translation>Skalentext senkrecht</translation>
    </message>
    <message>
        <source>Write the labels of the scale vertically
Vertical Scale Text</source>
        <translation>Die Beschriftung der Skala senkrecht schreiben
Skalentext senkrecht</translation>
    </message>
    <message>
        <source>Select time range of this slider</source>
        <translation>Zeitbereich dieses Reglers auswählen</translation>
    </message>
    <message>
        <source>Select the time range that this note slider covers</source>
        <translation>Den Zeitbereich auswählen, den dieser Notenregler abdeckt</translation>
    </message>
    <message>
        <source>Delete this note slider</source>
        <translation>Diesen Notenregler löschen</translation>
    </message>
    <message>
        <source>Delete this note slider
Delete this note slider</source>
        <translation>Diesen Notenregler löschen
Diesen Notenregler löschen</translation>
    </message>
    <message>
        <source>Lock label format</source>
        <translation>Beschriftungsformat sperren</translation>
    </message>
    <message>
        <source>Insert new ruler here</source>
        <translation>Neue Frequenzlinie hier einfügen</translation>
    </message>
    <message>
        <source>Insert a new ruler line at this frequency
Insert new ruler</source>
        <translation>Eine neue Linie bei dieser Frequenz einfügen
Neue Linie einfügen</translation>
    </message>
    <message>
        <source>Delete this ruler</source>
        <translation>Diese Linie löschen</translation>
    </message>
    <message>
        <source>Delete this ruler
Delete ruler</source>
        <translation>Diese Linie löschen
Linie löschen</translation>
    </message>
    <message>
        <source>Show resonance matrix</source>
        <translation>Resonanzmatrix anzeigen</translation>
    </message>
    <message>
        <source>Show the matrix of vowel resonances</source>
        <translation>Die Matrix der Vokalresonanzen anzeigen</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>Harmonische Vokale anzeigen</translation>
    </message>
    <message>
        <source>Show the vowels that the harmonics of the voice can form</source>
        <translation>Die Vokale anzeigen, die die Teiltöne der Stimme bilden können</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarithmisch</translation>
    </message>
    <message>
        <source>Draw the vowel chart on logarithmic axes</source>
        <translation>Das Vokaldiagramm auf logarithmischen Achsen zeichnen</translation>
    </message>
    <message>
        <source>Play vowels</source>
        <translation>Vokale abspielen</translation>
    </message>
    <message>
        <source>Play the vowel under the mouse</source>
        <translation>Den Vokal unter der Maus abspielen</translation>
    </message>
    <message>
        <source>Control rulers</source>
        <translation>Frequenzlinien steuern</translation>
    </message>
    <message>
        <source>Move the frequency rulers with the vowel chart</source>
        <translation>Die Frequenzlinien mit dem Vokaldiagramm bewegen</translation>
    </message>
    <message>
        <source>Edit vowel positions</source>
        <translation>Vokalpositionen bearbeiten</translation>
    </message>
    <message>
        <source>Open vowel chart options...</source>
        <translation>Optionen des Vokaldiagramms öffnen...</translation>
    </message>
    <message>
        <source>Edit frequency ranges of the vowel chart.
Edit frequency ranges</source>
        <translation>Die Frequenzbereiche des Vokaldiagramms bearbeiten.
Frequenzbereiche bearbeiten</translation>
    </message>
    <message>
        <source>hide Vowel Chart</source>
        <translation>Vokaldiagramm ausblenden</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Enthaltenden Ordner öffnen</translation>
    </message>
    <message>
        <source>Open the folder that contains this file in the file manager.
Open in file manager</source>
        <translation>Den Ordner, der diese Datei enthält, im Dateimanager öffnen.
Im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>hide File / Marker List</source>
        <translation>Datei-/Markerliste ausblenden</translation>
    </message>
    <message>
        <source>Insert a new ruler line at this amplitude
Insert new ruler</source>
        <translation>Eine neue Linie bei dieser Amplitude einfügen
Neue Linie einfügen</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Symmetrisch + lineare Amplitude</translation>
    </message>
    <message>
        <source>Waveform has a symmetric layout. Amplitude is linear.</source>
        <translation>Die Wellenform ist symmetrisch angeordnet. Die Amplitude ist linear.</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Symmetrisch + Amplitude in Dezibel</translation>
    </message>
    <message>
        <source>Waveform has a symmetric layout. Amplitude is in decibels.</source>
        <translation>Die Wellenform ist symmetrisch angeordnet. Die Amplitude ist in Dezibel.</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Silhouette + lineare Amplitude</translation>
    </message>
    <message>
        <source>Waveform is drawn as a skyline above the axis. Amplitude is linear.</source>
        <translation>Die Wellenform wird als Silhouette über der Achse gezeichnet. Die Amplitude ist linear.</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Silhouette + Amplitude in Dezibel</translation>
    </message>
    <message>
        <source>Waveform is drawn as a skyline above the axis. Amplitude is in decibels.</source>
        <translation>Die Wellenform wird als Silhouette über der Achse gezeichnet. Die Amplitude ist in Dezibel.</translation>
    </message>
    <message>
        <source>hide Waveform</source>
        <translation>Wellenform ausblenden</translation>
    </message>
    <message>
        <source>hide Timeline</source>
        <translation>Zeitleiste ausblenden</translation>
    </message>
    <message>
        <source>Display Audio</source>
        <translation>Audio anzeigen</translation>
    </message>
    <message>
        <source>Show the audio signal</source>
        <translation>Das Audiosignal anzeigen</translation>
    </message>
    <message>
        <source>Display dAudio</source>
        <translation>dAudio anzeigen</translation>
    </message>
    <message>
        <source>Show the derivative of the audio signal</source>
        <translation>Die Ableitung des Audiosignals anzeigen</translation>
    </message>
    <message>
        <source>Display EGG</source>
        <translation>EGG anzeigen</translation>
    </message>
    <message>
        <source>Show the EGG signal</source>
        <translation>Das EGG-Signal anzeigen</translation>
    </message>
    <message>
        <source>Display dEGG</source>
        <translation>dEGG anzeigen</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal</source>
        <translation>Die Ableitung des EGG-Signals anzeigen</translation>
    </message>
    <message>
        <source>CQ Method: Criterion Level</source>
        <translation>CQ-Methode: Kriteriumspegel</translation>
    </message>
    <message>
        <source>CQ Method: dEGG Max Min</source>
        <translation>CQ-Methode: dEGG Max/Min</translation>
    </message>
    <message>
        <source>CQ Method: Close: dEGG, Open: Criterion Level</source>
        <translation>CQ-Methode: Schließen: dEGG, Öffnen: Kriteriumspegel</translation>
    </message>
    <message>
        <source>hide Short-term Audio/EGG</source>
        <translation>Kurzzeit-Audio/EGG ausblenden</translation>
    </message>
    <message>
        <source>Display Contact Quotient</source>
        <translation>Kontaktquotient anzeigen</translation>
    </message>
    <message>
        <source>Display dEGG Max Min</source>
        <translation>dEGG Max/Min anzeigen</translation>
    </message>
    <message>
        <source>Display EGG Wavegram</source>
        <translation>EGG-Wavegramm anzeigen</translation>
    </message>
    <message>
        <source>Display dEGG Wavegram</source>
        <translation>dEGG-Wavegramm anzeigen</translation>
    </message>
    <message>
        <source>hide EGG History</source>
        <translation>EGG-Verlauf ausblenden</translation>
    </message>
    <message>
        <source>Vibrato Rate</source>
        <translation>Vibratofrequenz</translation>
    </message>
    <message>
        <source>Vibrato Extent</source>
        <translation>Vibratoumfang</translation>
    </message>
    <message>
        <source>Vibrato Cycles</source>
        <translation>Vibratozyklen</translation>
    </message>
    <message>
        <source>hide Vibrato view</source>
        <translation>Vibratoansicht ausblenden</translation>
    </message>
    <message>
        <source>Synchronize with Rovarezi Sliders</source>
        <translation>Mit Rovarezi Sliders synchronisieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>F&amp;ilter</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>&amp;Marker</translation>
    </message>
    <message>
        <source>&amp;Sliders</source>
        <translation>&amp;Regler</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Spectrum Context</source>
        <translation>Spektrum-Kontextmenü</translation>
    </message>
    <message>
        <source>Short-term view</source>
        <translation>Kurzzeitansicht</translation>
    </message>
    <message>
        <source>Frequency View Context</source>
        <translation>Frequenzansicht-Kontextmenü</translation>
    </message>
    <message>
        <source>Long-term view</source>
        <translation>Langzeitansicht</translation>
    </message>
    <message>
        <source>Staff View Context</source>
        <translation>Notensystem-Kontextmenü</translation>
    </message>
    <message>
        <source>Staff view</source>
        <translation>Notensystem</translation>
    </message>
    <message>
        <source>Vertical Scale Context</source>
        <translation>Kontextmenü der senkrechten Skala</translation>
    </message>
    <message>
        <source>Note Slider Context</source>
        <translation>Notenregler-Kontextmenü</translation>
    </message>
    <message>
        <source>Frequency Scale Ruler Context</source>
        <translation>Kontextmenü der Frequenzlinien</translation>
    </message>
    <message>
        <source>Vowel Chart Context</source>
        <translation>Vokaldiagramm-Kontextmenü</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagramm</translation>
    </message>
    <message>
        <source>Marker Context</source>
        <translation>Marker-Kontextmenü</translation>
    </message>
    <message>
        <source>Amplitude Scale Ruler Context</source>
        <translation>Kontextmenü der Amplitudenlinien</translation>
    </message>
    <message>
        <source>Waveform Context</source>
        <translation>Wellenform-Kontextmenü</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>Timeline Context</source>
        <translation>Zeitleisten-Kontextmenü</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>EGG Context</source>
        <translation>EGG-Kontextmenü</translation>
    </message>
    <message>
        <source>Short-term Audio/EGG</source>
        <translation>Kurzzeit-Audio/EGG</translation>
    </message>
    <message>
        <source>EGG History Context</source>
        <translation>EGG-Verlauf-Kontextmenü</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG-Verlauf</translation>
    </message>
    <message>
        <source>Vibrato Context</source>
        <translation>Vibrato-Kontextmenü</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Vibratoansicht</translation>
    </message>
    <message>
        <source>HARMONIC EDITOR Context</source>
        <translation>Kontextmenü des Obertoneditors</translation>
    </message>
</context>
<context>
    <name>MidiFileExport</name>
    <message>
        <source>There are no overtone sliders to export, so no MIDI file was written.</source>
        <translation>Es gibt keine Obertonschieber zum Exportieren, daher wurde keine MIDI-Datei geschrieben.</translation>
    </message>
</context>
<context>
    <name>NMException</name>
    <message>
        <source>Error in file &apos;%1&apos; at line %2, position %3:
%4
%5</source>
        <translation>Fehler in der Datei „%1“ in Zeile %2, Position %3:
%4
%5</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>(require Control key to set Selection)</source>
        <translation>(Strg-Taste zum Setzen der Auswahl nötig)</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Strg</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Zeiger und Auswahl</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Selection &amp; Pointer Settings&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Einstellungen für Auswahl und Zeiger&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>Zeigermodus</translation>
    </message>
    <message>
        <source>Keyboard Modifiers when Clicking</source>
        <translation>Zusatztasten beim Klicken</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Auswahl sperren</translation>
    </message>
    <message>
        <source>Enable Hover</source>
        <translation>Mauszeiger verfolgen</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(Spektrum an der Mausposition anzeigen)</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Set Selection</source>
        <translation>Auswahl setzen</translation>
    </message>
    <message>
        <source>Move pointer slowly for more precision</source>
        <translation>Zeiger für mehr Genauigkeit langsam bewegen</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>Einrasten umkehren</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;main_navigation.html&quot;&gt;learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;main_navigation.html&quot;&gt;mehr erfahren&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for new version</source>
        <translation>Nach neuer Version suchen</translation>
    </message>
    <message>
        <source>&lt;qt&gt;Checking if a new version is available,&lt;br/&gt;please wait...&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;Es wird geprüft, ob eine neue Version verfügbar ist,&lt;br/&gt;bitte warten...&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Visit </source>
        <translation>Besuchen Sie </translation>
    </message>
    <message>
        <source> to download the new version.</source>
        <translation>, um die neue Version herunterzuladen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>Sie haben bereits die neueste Version (%1).</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> to check for new version manually.</source>
        <translation>, um manuell nach einer neuen Version zu suchen.</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>Beim Suchen nach einer neuen Version ist ein Problem aufgetreten.
Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalize</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <source>Normalizing time range </source>
        <translation>Zeitbereich wird normalisiert: </translation>
    </message>
    <message>
        <source>Current maximum:</source>
        <translation>Aktuelles Maximum:</translation>
    </message>
    <message>
        <source>Normalize maximum amplitude to:</source>
        <translation>Maximale Amplitude normalisieren auf:</translation>
    </message>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>Zeitbereich %1 bis %2 wird normalisiert.</translation>
    </message>
</context>
<context>
    <name>NotFoundException</name>
    <message>
        <source>%1 with the name &apos;%2&apos; could not be found.</source>
        <translation>%1 mit dem Namen „%2“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>NumericEditSpinBox</name>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source> cent</source>
        <translation> Cent</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
</context>
<context>
    <name>ParsingException</name>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Unexpected end of document</source>
        <translation>Unerwartetes Ende des Dokuments</translation>
    </message>
    <message>
        <source>Unlegal character</source>
        <translation>Unzulässiges Zeichen</translation>
    </message>
    <message>
        <source>There is no equal sign</source>
        <translation>Es fehlt ein Gleichheitszeichen</translation>
    </message>
    <message>
        <source>Invalid value of the attribute</source>
        <translation>Ungültiger Wert des Attributs</translation>
    </message>
    <message>
        <source>Unexpected tag</source>
        <translation>Unerwartetes Tag</translation>
    </message>
    <message>
        <source>Invalid reference</source>
        <translation>Ungültiger Verweis</translation>
    </message>
    <message>
        <source>Invalid hexadecimal number</source>
        <translation>Ungültige Hexadezimalzahl</translation>
    </message>
    <message>
        <source>Invalid decimal number</source>
        <translation>Ungültige Dezimalzahl</translation>
    </message>
    <message>
        <source>Unknown entity reference</source>
        <translation>Unbekannter Entity-Verweis</translation>
    </message>
    <message>
        <source>Invalid name of tag</source>
        <translation>Ungültiger Tag-Name</translation>
    </message>
    <message>
        <source>Invalid empty tag</source>
        <translation>Ungültiges leeres Tag</translation>
    </message>
    <message>
        <source>Invalid end tag</source>
        <translation>Ungültiges End-Tag</translation>
    </message>
    <message>
        <source>The end tag has not the same name as the start tag</source>
        <translation>Das End-Tag hat nicht denselben Namen wie das Start-Tag</translation>
    </message>
    <message>
        <source>Invalid or unknown markup</source>
        <translation>Ungültiges oder unbekanntes Markup</translation>
    </message>
    <message>
        <source>&apos;]]&gt;&apos; is not allowed here</source>
        <translation>„]]&gt;“ ist hier nicht erlaubt</translation>
    </message>
    <message>
        <source>The document has no root (element)</source>
        <translation>Das Dokument hat kein Wurzelelement</translation>
    </message>
    <message>
        <source>Invalid XML declaration (version)</source>
        <translation>Ungültige XML-Deklaration (Version)</translation>
    </message>
    <message>
        <source>Invalid end of XML declaration</source>
        <translation>Ungültiges Ende der XML-Deklaration</translation>
    </message>
    <message>
        <source>Invalid encoding declaration</source>
        <translation>Ungültige Kodierungsangabe</translation>
    </message>
    <message>
        <source>Invalid name of encoding</source>
        <translation>Ungültiger Name der Kodierung</translation>
    </message>
    <message>
        <source>Invalid standalone declaration</source>
        <translation>Ungültige standalone-Deklaration</translation>
    </message>
    <message>
        <source>Invalid standalone value. Must be &apos;yes&apos; or &apos;no&apos;</source>
        <translation>Ungültiger standalone-Wert. Er muss „yes“ oder „no“ sein</translation>
    </message>
    <message>
        <source>&apos;--&apos; is not allowed in the content of a comment</source>
        <translation>„--“ ist im Inhalt eines Kommentars nicht erlaubt</translation>
    </message>
    <message>
        <source>Invalid Processing instruction target name</source>
        <translation>Ungültiger Zielname einer Verarbeitungsanweisung</translation>
    </message>
    <message>
        <source>Processing instruction target names may not be &apos;XML&apos; in any combination of cases</source>
        <translation>Zielnamen von Verarbeitungsanweisungen dürfen in keiner Groß- und Kleinschreibung „XML“ lauten</translation>
    </message>
    <message>
        <source>Error in DOCTYPE declaration</source>
        <translation>Fehler in der DOCTYPE-Deklaration</translation>
    </message>
    <message>
        <source>Invalid parameter entity</source>
        <translation>Ungültige Parameter-Entity</translation>
    </message>
    <message>
        <source>Invalid character in PUBLIC literal</source>
        <translation>Ungültiges Zeichen im PUBLIC-Literal</translation>
    </message>
    <message>
        <source>Invalid ELEMENT declaration</source>
        <translation>Ungültige ELEMENT-Deklaration</translation>
    </message>
    <message>
        <source>&apos;|&apos; is expected here</source>
        <translation>Hier wird „|“ erwartet</translation>
    </message>
    <message>
        <source>&apos;,&apos; is expected here</source>
        <translation>Hier wird „,“ erwartet</translation>
    </message>
    <message>
        <source>Invalid content particle</source>
        <translation>Ungültiger Inhaltsbaustein</translation>
    </message>
    <message>
        <source>Invalid ATTLIST declaration</source>
        <translation>Ungültige ATTLIST-Deklaration</translation>
    </message>
    <message>
        <source>Invalid definition of attribute</source>
        <translation>Ungültige Definition eines Attributs</translation>
    </message>
    <message>
        <source>Invalid NOTATION type</source>
        <translation>Ungültiger NOTATION-Typ</translation>
    </message>
    <message>
        <source>Invalid enumeration</source>
        <translation>Ungültige Aufzählung</translation>
    </message>
    <message>
        <source>Invalid #FIXED declaration</source>
        <translation>Ungültige #FIXED-Deklaration</translation>
    </message>
    <message>
        <source>Invalid ENTITY declatation</source>
        <translation>Ungültige ENTITY-Deklaration</translation>
    </message>
    <message>
        <source>Invalid NDATA declaration</source>
        <translation>Ungültige NDATA-Deklaration</translation>
    </message>
    <message>
        <source>Invalid NOTATION declaration</source>
        <translation>Ungültige NOTATION-Deklaration</translation>
    </message>
    <message>
        <source>Invalid SYSTEM literal</source>
        <translation>Ungültiges SYSTEM-Literal</translation>
    </message>
    <message>
        <source>Invalid PUBLIC literal</source>
        <translation>Ungültiges PUBLIC-Literal</translation>
    </message>
    <message>
        <source>Invalid UTF-8</source>
        <translation>Ungültiges UTF-8</translation>
    </message>
    <message>
        <source>Unexpected data after the root element</source>
        <translation>Unerwartete Daten nach dem Wurzelelement</translation>
    </message>
    <message>
        <source>Elements are nested too deeply</source>
        <translation>Die Elemente sind zu tief verschachtelt</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Playback Settings&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Wiedergabeeinstellungen&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select the instrument used by the Piano Keyboard.</source>
        <translation>Das Instrument wählen, das die Klaviatur spielt.</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>Klavierinstrument:</translation>
    </message>
    <message>
        <source>Set the instrument used to play the Rovarezi Sliders.&lt;br/&gt;This can be one of the MIDI Instruments, or the Sine Wave Generator (the first entry in the list).</source>
        <translation>Das Instrument festlegen, mit dem die Rovarezi Sliders gespielt werden.&lt;br/&gt;Das kann eines der MIDI-Instrumente sein oder der Sinusgenerator (der erste Eintrag der Liste).</translation>
    </message>
    <message>
        <source>Rovarezi Instrument:</source>
        <translation>Rovarezi-Instrument:</translation>
    </message>
    <message>
        <source>Tone Generator Volume:</source>
        <translation>Lautstärke des Tongenerators:</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>Gesamtlautstärke:</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Wiedergabe in Schleife</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>Bei der Wiedergabe die aktuelle Auswahl oder Datei in einer Schleife wiederholen.</translation>
    </message>
    <message>
        <source>Select the wave device for playing back your recordings and for the Sine Wave Generator.</source>
        <translation>Das Wave-Gerät für die Wiedergabe Ihrer Aufnahmen und für den Sinusgenerator wählen.</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>Wave-Ausgabegerät:</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>Wave-Wiedergabe testen</translation>
    </message>
    <message>
        <source>Select the MIDI device for playing the instrument associated with the piano keyboard.</source>
        <translation>Das MIDI-Gerät wählen, das das Instrument der Klaviatur spielt.</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>MIDI-Wiedergabe testen</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>MIDI-Ausgabegerät:</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>Eine externe MIDI-Tastatur wählen, die die Klaviertasten steuert.</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>MIDI-Eingabegerät:</translation>
    </message>
    <message>
        <source>Set the volume for Tone Generator Playback: %.0f%%</source>
        <translation>Lautstärke der Tongenerator-Wiedergabe festlegen: %.0f%%</translation>
    </message>
    <message>
        <source>Set the Master Volume for all audio playback: %.0f%%</source>
        <translation>Gesamtlautstärke für alle Audiowiedergaben festlegen: %.0f%%</translation>
    </message>
</context>
<context>
    <name>ProfileImport</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file is too large for a profile</source>
        <translation>die Datei ist zu groß für ein Profil</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>Ein Profil aus der Liste der vorhandenen wählen.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Apply the settings of the currently selected profile to the application.&lt;br/&gt;This is the same as selecting the profile from the list on the toolbar.</source>
        <translation>Die Einstellungen des gewählten Profils auf das Programm anwenden.&lt;br/&gt;Das ist dasselbe, wie das Profil aus der Liste in der Symbolleiste zu wählen.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Neu anlegen</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>Ein neues Profil anlegen.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Umbenennen / Kopieren</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Das aktuelle Profil umbenennen oder eine Kopie unter einem neuen Namen speichern.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Das aktuelle Profil löschen.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Das aktuelle Profil schreibschützen, damit es nicht verändert wird.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Name of the currently selected  profile</source>
        <translation>Name des gewählten Profils</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Enter a category, or use the default category that is assigned based on the settings in this profile.</source>
        <translation>Eine Kategorie eingeben oder die Standardkategorie verwenden, die sich aus den Einstellungen dieses Profils ergibt.</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>Eine Beschreibung für dieses Profil eingeben.</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Tastenkürzel:</translation>
    </message>
    <message>
        <source>Enter a hotkey to activate this profile.</source>
        <translation>Ein Tastenkürzel eingeben, das dieses Profil aktiviert.</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Taste entfernen</translation>
    </message>
    <message>
        <source>Remove the associated hotkey.</source>
        <translation>Das zugeordnete Tastenkürzel entfernen.</translation>
    </message>
    <message>
        <source>Types of settings to store:</source>
        <translation>Zu speichernde Einstellungen:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>Ein Profil aus einer Datei importieren.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>Das aktuelle Profil in eine Datei exportieren.</translation>
    </message>
    <message>
        <source>Check the settings to be stored in this profile. Consult the help manual for detailed descriptions of each option.</source>
        <translation>Die Einstellungen ankreuzen, die dieses Profil speichern soll. Ausführliche Beschreibungen jeder Option stehen im Handbuch.</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Ankreuzen:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Write application settings to profile</source>
        <translation>Programmeinstellungen ins Profil schreiben</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>Die gewählten Programmeinstellungen im aktuellen Profil speichern.</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Das Profil „%1“ löschen?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; could not be applied:
%2</source>
        <translation>Die Einstellungen aus dem Profil „%1“ konnten nicht angewendet werden:
%2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>Die Einstellungen aus dem Profil „%1“ wurden angewendet.</translation>
    </message>
    <message>
        <source>The current settings could not be saved into the profile
&quot;%1&quot;:
%2</source>
        <translation>Die aktuellen Einstellungen konnten nicht im Profil
„%1“ gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>The settings were stored in the profile &quot;%1&quot;, but the settings file could not be written:
%2</source>
        <translation>Die Einstellungen wurden im Profil „%1“ abgelegt, aber die Einstellungsdatei konnte nicht geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Die aktuellen Einstellungen wurden im Profil
„%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation>Neues Profil anlegen</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>Das Profil „%1“ wurde in die Datei
„%2“ geschrieben.</translation>
    </message>
</context>
<context>
    <name>PropertyGrid::ColorEditor</name>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>PropertyGrid::FontEditor</name>
    <message>
        <source>Select Font</source>
        <translation>Schrift wählen</translation>
    </message>
</context>
<context>
    <name>PropertyGrid::TreeBrowser</name>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>Das Profil
„%1“ wurde importiert.</translation>
    </message>
    <message>
        <source>Profile already present</source>
        <translation>Profil schon vorhanden</translation>
    </message>
    <message>
        <source>The profile in this file is already in the list as
&quot;%1&quot;.
It was selected; nothing was added.</source>
        <translation>Das Profil dieser Datei steht bereits als
„%1“ in der Liste.
Es wurde ausgewählt; nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The file %1 is empty; no profile was imported.</source>
        <translation>Die Datei %1 ist leer; es wurde kein Profil importiert.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>Die Datei %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Replace all settings?</source>
        <translation>Alle Einstellungen ersetzen?</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; holds all user settings and replaces every setting you have made. Apply it now?</source>
        <translation>Das Profil „%1“ enthält alle Benutzereinstellungen und ersetzt jede Einstellung, die Sie vorgenommen haben. Jetzt anwenden?</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; could not be applied:
%2</source>
        <translation>Die Einstellungen aus dem Profil „%1“ konnten nicht angewendet werden:
%2</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>Die Einstellungen aus dem Profil „%1“ wurden angewendet.</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>Einstellungsprofile</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Profil umbenennen / kopieren</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>Zeit (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>Zeit (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>Intensität (dB)</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>Erste Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>Zweite Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>Kontaktquotient</translation>
    </message>
    <message>
        <source>intra-cycle time</source>
        <translation>Zeit innerhalb der Periode</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>Vibratofrequenz (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>Vibratoumfang (ct)</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>Fehler beim Anlegen: %1</translation>
    </message>
    <message>
        <source> * </source>
        <translation> * </translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>ohne Kategorie</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <source>Sonvela cannot record or edit: the folder for recordings, %1, cannot be created. Choose another folder for recordings in the recording settings.</source>
        <translation>Sonvela kann nicht aufnehmen oder bearbeiten: Der Ordner für Aufnahmen, %1, kann nicht angelegt werden. Wählen Sie in den Aufnahmeeinstellungen einen anderen Ordner für Aufnahmen.</translation>
    </message>
    <message>
        <source>Sonvela cannot record or edit: %1 should be the folder for recordings, but something that is not a folder is in its place. Remove it, or choose another folder for recordings in the recording settings.</source>
        <translation>Sonvela kann nicht aufnehmen oder bearbeiten: %1 sollte der Ordner für Aufnahmen sein, aber an seiner Stelle liegt etwas, das kein Ordner ist. Entfernen Sie es oder wählen Sie in den Aufnahmeeinstellungen einen anderen Ordner für Aufnahmen.</translation>
    </message>
    <message>
        <source>Sonvela cannot record or edit: the folder for recordings, %1, is a link to another place, which could belong to someone else. Remove the link, or choose another folder for recordings in the recording settings.</source>
        <translation>Sonvela kann nicht aufnehmen oder bearbeiten: Der Ordner für Aufnahmen, %1, ist eine Verknüpfung zu einem anderen Ort, der jemand anderem gehören könnte. Entfernen Sie die Verknüpfung oder wählen Sie in den Aufnahmeeinstellungen einen anderen Ordner für Aufnahmen.</translation>
    </message>
    <message>
        <source>Sonvela cannot record or edit: the folder for recordings, %1, belongs to another user, who could read or remove your recordings. Choose another folder for recordings in the recording settings.</source>
        <translation>Sonvela kann nicht aufnehmen oder bearbeiten: Der Ordner für Aufnahmen, %1, gehört einem anderen Benutzer, der Ihre Aufnahmen lesen oder entfernen könnte. Wählen Sie in den Aufnahmeeinstellungen einen anderen Ordner für Aufnahmen.</translation>
    </message>
    <message>
        <source>Sonvela cannot record or edit: the folder for recordings, %1, cannot be written to. Choose another folder for recordings in the recording settings.</source>
        <translation>Sonvela kann nicht aufnehmen oder bearbeiten: In den Ordner für Aufnahmen, %1, kann nicht geschrieben werden. Wählen Sie in den Aufnahmeeinstellungen einen anderen Ordner für Aufnahmen.</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message>
        <source>Sonvela ended without closing a recording.

Recorded until: %1
Length: %2

Open it as an unsaved recording? No deletes it; Cancel keeps it for the next start.</source>
        <translation>Sonvela wurde beendet, ohne eine Aufnahme zu schließen.

Aufgenommen bis: %1
Länge: %2

Als ungespeicherte Aufnahme öffnen? Nein löscht sie; Abbrechen behält sie für den nächsten Start.</translation>
    </message>
    <message>
        <source>Recover recording</source>
        <translation>Aufnahme wiederherstellen</translation>
    </message>
    <message>
        <source>The recording could not be opened. It stays in %1 and is offered again at the next start.</source>
        <translation>Die Aufnahme konnte nicht geöffnet werden. Sie bleibt in %1 und wird beim nächsten Start wieder angeboten.</translation>
    </message>
    <message>
        <source>Sonvela ended without saving the changes to &quot;%1&quot;.

Last changed: %2
Length: %3

Open it with the changes, unsaved? No deletes the changes; Cancel keeps them for the next start.</source>
        <translation>Sonvela wurde beendet, ohne die Änderungen an „%1“ zu speichern.

Zuletzt geändert: %2
Länge: %3

Mit den Änderungen ungespeichert öffnen? Nein löscht die Änderungen; Abbrechen behält sie für den nächsten Start.</translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; could not be opened: %2

They stay in %3 and are offered again at the next start.</source>
        <translation>Die Änderungen an „%1“ konnten nicht geöffnet werden: %2

Sie bleiben in %3 und werden beim nächsten Start erneut angeboten.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>Set the input level for recording: %.0f%%</source>
        <translation>Eingangspegel für die Aufnahme festlegen: %.0f%%</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Record right stereo channel</source>
        <translation>Rechten Stereokanal aufnehmen</translation>
    </message>
    <message>
        <source>32 Bit Integer</source>
        <translation>32 Bit Ganzzahl</translation>
    </message>
    <message>
        <source>Display right stereo channel</source>
        <translation>Rechten Stereokanal anzeigen</translation>
    </message>
    <message>
        <source>4.5 GB Remaining (7 hours and 32 minutes)</source>
        <translation>4,5 GB frei (7 Stunden und 32 Minuten)</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Eingabegerät:</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>Aufnahmepegel:</translation>
    </message>
    <message>
        <source>play back input while recording</source>
        <translation>Eingang während der Aufnahme wiedergeben</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>default settings for new recordings</source>
        <translation>Standardeinstellungen für neue Aufnahmen</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>Bittiefe:</translation>
    </message>
    <message>
        <source>settings currently in use</source>
        <translation>derzeit verwendete Einstellungen</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>Temporärer Ordner:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Erweiterte Einstellungen anzeigen</translation>
    </message>
    <message>
        <source>Recording Polarity</source>
        <translation>Polarität der Aufnahme</translation>
    </message>
    <message>
        <source>invert audio polarity when recording</source>
        <translation>Audiopolarität bei der Aufnahme umkehren</translation>
    </message>
    <message>
        <source>invert EGG polarity when recording</source>
        <translation>EGG-Polarität bei der Aufnahme umkehren</translation>
    </message>
    <message>
        <source>Select the audio line from which to record the analyzer input.</source>
        <translation>Den Audioeingang wählen, von dem die Analyse aufnimmt.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Sampling Rate = Measurable Frequency Range&lt;/span&gt;&lt;br/&gt;The number of amplitude measurements (samples) per second taken from the recording source.&lt;br/&gt;&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; A digital recording will not accurately measure frequencies above half of the sampling rate.&lt;br/&gt;For example, if the sampling rate is 11025 samples per second, then the analyzer can measure frequencies up to around 5500 Hz.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Abtastrate = messbarer Frequenzbereich&lt;/span&gt;&lt;br/&gt;Die Anzahl der Amplitudenmessungen (Samples) pro Sekunde, die von der Aufnahmequelle genommen werden.&lt;br/&gt;&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Hinweis:&lt;/span&gt; Eine digitale Aufnahme misst Frequenzen über der halben Abtastrate nicht genau.&lt;br/&gt;Bei einer Abtastrate von 11025 Samples pro Sekunde misst die Analyse zum Beispiel Frequenzen bis etwa 5500 Hz.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Determines if the recording is internally stored as mono or stereo.&lt;br/&gt;A mono signal can also be extracted from the left or right stereo channel.</source>
        <translation>&lt;b&gt;Kanalformat der Aufnahme&lt;/b&gt;&lt;br/&gt;Bestimmt, ob die Aufnahme intern als Mono oder Stereo gespeichert wird.&lt;br/&gt;Ein Monosignal kann auch aus dem linken oder rechten Stereokanal gewonnen werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and is fine for direct analysis.&lt;br/&gt;24 and 32 bit can be used when the recording should be edited or amplified later, or when a very high dynamic range is needed.</source>
        <translation>&lt;b&gt;Bits pro Sample&lt;/b&gt;&lt;br/&gt;16 Bit ist die übliche CD-Qualität und reicht für die direkte Analyse.&lt;br/&gt;24 und 32 Bit sind sinnvoll, wenn die Aufnahme später bearbeitet oder verstärkt werden soll oder ein sehr großer Dynamikumfang nötig ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;Determines how the current recording is displayed. For stereo recordings, you can display either channel separately, both channels mixed, or display them as audio and EGG.</source>
        <translation>&lt;b&gt;Angezeigtes Kanalformat&lt;/b&gt;&lt;br/&gt;Bestimmt, wie die aktuelle Aufnahme angezeigt wird. Bei Stereoaufnahmen können Sie jeden Kanal einzeln, beide Kanäle gemischt oder sie als Audio und EGG anzeigen.</translation>
    </message>
    <message>
        <source>The folder where the incoming recorded data will be saved.&lt;br/&gt;Make sure you have enough remaining space there.</source>
        <translation>Der Ordner, in dem die eingehenden Aufnahmedaten gespeichert werden.&lt;br/&gt;Achten Sie darauf, dass dort genügend Platz frei ist.</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>Klicken, um den temporären Ordner zu wählen.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsParent</name>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Recording Settings&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Aufnahmeeinstellungen&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>SaveFormatCheck</name>
    <message>
        <source>%1 is stored with lossy compression: saving over it encodes the sound once more, and every such save loses quality.</source>
        <translation>%1 ist verlustbehaftet komprimiert: Beim Überschreiben wird der Klang erneut kodiert, und jedes solche Speichern kostet Qualität.</translation>
    </message>
    <message>
        <source>The markers of this file are not kept: %1 files hold no markers.</source>
        <translation>Die Marker dieser Datei bleiben nicht erhalten: %1-Dateien enthalten keine Marker.</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32-Bit-Gleitkomma</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1-Bit</translation>
    </message>
    <message>
        <source>The %1 samples are stored as 24-bit samples: FLAC holds no finer ones.</source>
        <translation>Die %1-Abtastwerte werden als 24-Bit-Abtastwerte gespeichert: FLAC fasst keine feineren.</translation>
    </message>
    <message>
        <source>The %1 samples are encoded from 16-bit samples: MP3 encoding starts from no finer ones.</source>
        <translation>Die %1-Abtastwerte werden aus 16-Bit-Abtastwerten kodiert: Die MP3-Kodierung geht von keinen feineren aus.</translation>
    </message>
    <message>
        <source>The sound is resampled from %1 Hz: MP3 files hold at most 48000 Hz.</source>
        <translation>Der Klang wird von %1 Hz umgerechnet: MP3-Dateien fassen höchstens 48000 Hz.</translation>
    </message>
    <message>
        <source>Save With Losses?</source>
        <translation>Mit Verlusten speichern?</translation>
    </message>
    <message>
        <source>Saving as %1 does not keep everything this file holds:</source>
        <translation>Beim Speichern als %1 bleibt nicht alles erhalten, was diese Datei enthält:</translation>
    </message>
    <message>
        <source>Save anyway, or save as another file in a format that keeps it?</source>
        <translation>Trotzdem speichern oder als andere Datei in einem Format speichern, das alles erhält?</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile..</source>
        <translation>Programmeinstellungen ins Profil schreiben..</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Profilname:</translation>
    </message>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>Einen neuen Profilnamen eingeben oder ein vorhandenes Profil zum Überschreiben wählen.</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>In diesem Profil zu speichernde Einstellungen:</translation>
    </message>
    <message>
        <source>Check the settings to be stored in this profile. Consult the help manual for detailed descriptions of each option.</source>
        <translation>Die Einstellungen ankreuzen, die dieses Profil speichern soll. Ausführliche Beschreibungen jeder Option stehen im Handbuch.</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Zeitzoom</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>Innere Fensteranordnung</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Analyseeinstellungen</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Analyseansicht</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Farbskala des Spektrums</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frequenzskala</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Frequenzlinien und Filter</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Reglereinstellungen</translation>
    </message>
    <message>
        <source>Advanced Profile Settings...</source>
        <translation>Erweiterte Profileinstellungen...</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface</source>
        <translation>Ein Profil in einer ausführlicheren Oberfläche bearbeiten und speichern</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Benutzerprofil</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>Bitte geben Sie einen Namen für das Profil ein.</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>Namenskonflikt beim Profil</translation>
    </message>
    <message>
        <source>A read-only profile already exists with the name &apos;%1&apos;. Your profile will be automatically renamed to &apos;%2&apos;.</source>
        <translation>Es gibt bereits ein schreibgeschütztes Profil mit dem Namen „%1“. Ihr Profil wird automatisch in „%2“ umbenannt.</translation>
    </message>
    <message>
        <source>The current settings could not be saved into the profile
&quot;%1&quot;:
%2</source>
        <translation>Die aktuellen Einstellungen konnten nicht im Profil
„%1“ gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved: the settings file could not be written:
%2</source>
        <translation>Das Profil „%1“ wurde nicht gespeichert: Die Einstellungsdatei konnte nicht geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Die aktuellen Programmeinstellungen wurden im Profil
„%1“ gespeichert.</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>Neues Profil anlegen</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Profil umbenennen / kopieren</translation>
    </message>
    <message>
        <source>%1 Settings (*.svpr *.sv);;All Files (*.*)</source>
        <translation>%1-Einstellungen (*.svpr *.sv);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>Bitte wählen Sie eine Speicheraktion, bevor Sie das neue Profil speichern.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>Das Profil wurde in die Datei
„%1“ geschrieben.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Sample edit box</source>
        <translation>Beispiel-Eingabefeld</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>overwrite existing</source>
        <translation>vorhandenes überschreiben</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>Speicheraktion</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Export to file</source>
        <translation>In Datei exportieren</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Frequency Scale</source>
        <translation>Frequenzskala</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Frequency Scale&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Frequenzskala&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>Skalenbereich</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>Die tiefste angezeigte Note festlegen.</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>Die höchste angezeigte Note festlegen.</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>Tiefste angezeigte Frequenz</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>Höchste angezeigte Frequenz</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>Frequenzdarstellung</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>Use the linear scale for frequencies and notes.&lt;br/&gt;All harmonics will have the same distance to each other.</source>
        <translation>Die lineare Skala für Frequenzen und Noten verwenden.&lt;br/&gt;Alle Teiltöne haben denselben Abstand zueinander.</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarithmisch</translation>
    </message>
    <message>
        <source>Use the log scale for frequencies and notes.&lt;br/&gt;All keys on the piano will have the same size.&quot;</source>
        <translation>Die logarithmische Skala für Frequenzen und Noten verwenden.&lt;br/&gt;Alle Klaviertasten sind gleich groß.</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>show note name</source>
        <translation>Notennamen anzeigen</translation>
    </message>
    <message>
        <source>show frequency</source>
        <translation>Frequenz anzeigen</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>Vorzeichen:</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>Das Kreuz als Vorzeichen verwenden.</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>Das B als Vorzeichen verwenden.</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>Kammerton A:</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>Den Kammerton festlegen, aus dem alle Notenfrequenzen berechnet werden.</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>Notenbezeichnung:</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>Die Notenbezeichnung für die Klaviertasten und Notennamen wählen.</translation>
    </message>
    <message>
        <source>draw note frequencies on analyzer view background</source>
        <translation>Notenfrequenzen im Hintergrund der Analyseansicht zeichnen</translation>
    </message>
    <message>
        <source>Display lines that correspond to each well-tempered tone.</source>
        <translation>Linien für jeden Ton der gleichstufigen Stimmung anzeigen.</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>Nach Frequenz einfärben</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Tonhöhenlinie</translation>
    </message>
    <message>
        <source>Piano Labels</source>
        <translation>Klavierbeschriftung</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>Noten im Notensystem</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>Farbskala der Frequenzen:</translation>
    </message>
    <message>
        <source>Octave Start:</source>
        <translation>Oktavbeginn:</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
</context>
<context>
    <name>ScaleWidgetController</name>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
</context>
<context>
    <name>ScreenCapture</name>
    <message>
        <source>Nothing was captured: none of the chosen panes is shown.</source>
        <translation>Es wurde nichts aufgenommen: Keiner der gewählten Bereiche wird angezeigt.</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>  &lt;search Markers&gt;</source>
        <translation>  &lt;Marker suchen&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>Markertexte</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Dateinamen</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>Send Support Request</source>
        <translation>Support-Anfrage senden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Send a message to &lt;span style=&quot; font-weight:600;&quot;&gt;Talvik Software&lt;/span&gt; along with your current &lt;a href=&quot;#settings&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;settings&lt;br/&gt;&lt;/span&gt;&lt;/a&gt;and &lt;a href=&quot;#logfile&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;log file&lt;/span&gt;&lt;/a&gt; of %1 to provide diagnostic information.&lt;/p&gt;&lt;p&gt;Please enter your name and contact email address, and a description&lt;br/&gt;of your problem, suggestion, or question.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Nachricht an &lt;span style=&quot; font-weight:600;&quot;&gt;Talvik Software&lt;/span&gt; senden, zusammen mit Ihren aktuellen &lt;a href=&quot;#settings&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Einstellungen&lt;br/&gt;&lt;/span&gt;&lt;/a&gt;und der &lt;a href=&quot;#logfile&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Protokolldatei&lt;/span&gt;&lt;/a&gt; von %1 als Diagnoseinformation.&lt;/p&gt;&lt;p&gt;Bitte geben Sie Ihren Namen, Ihre E-Mail-Adresse und eine Beschreibung&lt;br/&gt;Ihres Problems, Vorschlags oder Ihrer Frage ein.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your message (Optional):&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ihre Nachricht (optional):&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>Absturzbericht senden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;span style=&quot; font-weight:600;&quot;&gt;Talvik Software&lt;/span&gt; to help us fix this problem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;%1 wurde unerwartet beendet&lt;/h3&gt;&lt;p&gt;Bitte senden Sie einen Bericht an &lt;span style=&quot; font-weight:600;&quot;&gt;Talvik Software&lt;/span&gt;, damit wir das Problem beheben können.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The %1 log file could not be found. Please run %2 again and try to reproduce the problem that you want to report to support. Then run this tool again.</source>
        <translation>Die Protokolldatei von %1 wurde nicht gefunden. Bitte starten Sie %2 erneut und versuchen Sie, das Problem, das Sie dem Support melden möchten, noch einmal hervorzurufen. Starten Sie dann dieses Werkzeug erneut.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>Das Feld „%1“ ist leer. Bitte geben Sie Ihre %2 ein.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>Die eingegebene E-Mail-Adresse ist ungültig. Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>These fields and files will be sent to the support service of Talvik Software:</source>
        <translation>Diese Felder und Dateien werden an den Support von Talvik Software gesendet:</translation>
    </message>
    <message>
        <source>%1: the file %2 (%3 bytes)
</source>
        <translation>%1: die Datei %2 (%3 Bytes)
</translation>
    </message>
    <message>
        <source>Your home folder and user name are replaced in what is sent. Send now?</source>
        <translation>Ihr Benutzerordner und Ihr Benutzername werden in den gesendeten Daten ersetzt. Jetzt senden?</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>Fehler beim Senden</translation>
    </message>
    <message>
        <source>No support server is configured in this build; nothing was sent.</source>
        <translation>In dieser Version ist kein Support-Server eingerichtet; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>the support server address is no valid HTTPS host</source>
        <translation>die Adresse des Support-Servers ist kein gültiger HTTPS-Host</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>der Server antwortete mit dem Status %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>Ihre Support-Anfrage wurde gesendet, vielen Dank.</translation>
    </message>
    <message>
        <source>&lt;qt&gt;There was an error sending the support request. Please check that you are connected to the internet and try again. If this error persists please email </source>
        <translation>&lt;qt&gt;Beim Senden der Support-Anfrage ist ein Fehler aufgetreten. Bitte prüfen Sie, ob Sie mit dem Internet verbunden sind, und versuchen Sie es erneut. Tritt der Fehler weiterhin auf, schreiben Sie bitte eine E-Mail an </translation>
    </message>
    <message>
        <source>.&lt;br/&gt;&lt;br/&gt;&lt;i&gt;Error msg (%1).&lt;/i&gt;&lt;/qt&gt;</source>
        <translation>.&lt;br/&gt;&lt;br/&gt;&lt;i&gt;Fehlermeldung (%1).&lt;/i&gt;&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The report sends the &lt;a href=&quot;#crashreport&quot;&gt;crash report&lt;/a&gt;, the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; and your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Bericht sendet den &lt;a href=&quot;#crashreport&quot;&gt;Absturzbericht&lt;/a&gt;, die &lt;a href=&quot;#logfile&quot;&gt;Protokolldatei&lt;/a&gt; und Ihre &lt;a href=&quot;#settings&quot;&gt;Einstellungen&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 KiB</source>
        <translation>die Antwort des Servers ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>The crash report is stored on this computer at:
%1</source>
        <translation>Der Absturzbericht ist auf diesem Computer gespeichert unter:
%1</translation>
    </message>
    <message>
        <source>This build of %1 cannot send reports: it has no support server.
Nothing leaves this computer.</source>
        <translation>Diese Ausgabe von %1 kann keine Berichte senden: Sie hat keinen Support-Server.
Nichts verlässt diesen Computer.</translation>
    </message>
    <message>
        <source>This build of %1 cannot send reports: it has no support server.
Nothing leaves this computer; you may send the files yourself to %2.</source>
        <translation>Diese Ausgabe von %1 kann keine Berichte senden: Sie hat keinen Support-Server.
Nichts verlässt diesen Computer; Sie können die Dateien selbst an %2 schicken.</translation>
    </message>
    <message>
        <source>Nothing is sent until you press Send.</source>
        <translation>Nichts wird gesendet, bevor Sie auf „Senden“ klicken.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>When you send, your name and e-mail address are kept
in this program&apos;s settings for the next report.</source>
        <translation>Beim Senden werden Ihr Name und Ihre E-Mail-Adresse
in den Einstellungen des Programms für den nächsten Bericht behalten.</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>Auswahl festlegen</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Anfang:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>SetWindowSizeDialog</name>
    <message>
        <source>Set Window Size</source>
        <translation>Fenstergröße festlegen</translation>
    </message>
    <message>
        <source>HD: 1280x720</source>
        <translation>HD: 1280x720</translation>
    </message>
    <message>
        <source>Full HD: 1920x1080</source>
        <translation>Full HD: 1920x1080</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Eigene:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
</context>
<context>
    <name>SliderData</name>
    <message>
        <source>ERROR: The file %1 is too large to be a slider layout file.</source>
        <translation>FEHLER: Die Datei %1 ist zu groß für eine Reglerlayout-Datei.</translation>
    </message>
    <message>
        <source>ERROR: The file %1 is not a slider layout file.</source>
        <translation>FEHLER: Die Datei %1 ist keine Reglerlayout-Datei.</translation>
    </message>
    <message>
        <source>ERROR: The slider layout asks for %1 lines, more than %2 in all.</source>
        <translation>FEHLER: Das Reglerlayout verlangt %1 Linien, mehr als insgesamt %2.</translation>
    </message>
    <message>
        <source>ERROR: The slider layout holds more than %1 sliders in one list.</source>
        <translation>FEHLER: Das Reglerlayout enthält mehr als %1 Regler in einer Liste.</translation>
    </message>
</context>
<context>
    <name>SliderOptionsDialog</name>
    <message>
        <source>Rovarezi Sliders</source>
        <translation>Rovarezi Sliders</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Rovarezi Sliders&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Rovarezi Sliders&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>show sliders</source>
        <translation>Regler anzeigen</translation>
    </message>
    <message>
        <source>If checked, sliders will be shown on top of the spectrogram and spectrum.&lt;br/&gt;If unchecked, the sliders still exist, but won&apos;t be displayed.</source>
        <translation>Wenn aktiviert, werden die Regler über Spektrogramm und Spektrum angezeigt.&lt;br/&gt;Wenn nicht, bleiben die Regler erhalten, werden aber nicht angezeigt.</translation>
    </message>
    <message>
        <source>fixate sliders on screen</source>
        <translation>Regler am Bildschirm fixieren</translation>
    </message>
    <message>
        <source>If enabled, sliders will be fixated on the screen, even while the recording is scrolled.&lt;br/&gt;If disabled, sliders will be placed at specific times in the recording.</source>
        <translation>Wenn eingeschaltet, bleiben die Regler am Bildschirm fixiert, auch während die Aufnahme gescrollt wird.&lt;br/&gt;Wenn ausgeschaltet, stehen die Regler an bestimmten Zeiten der Aufnahme.</translation>
    </message>
    <message>
        <source>Number of overtone sliders:</source>
        <translation>Anzahl der Obertonregler:</translation>
    </message>
    <message>
        <source>Number of overtone sliders</source>
        <translation>Anzahl der Obertonregler</translation>
    </message>
    <message>
        <source>Rovarezi Slider Labels</source>
        <translation>Beschriftung der Rovarezi Sliders</translation>
    </message>
    <message>
        <source>hide middle labels</source>
        <translation>mittlere Beschriftungen ausblenden</translation>
    </message>
    <message>
        <source>If checked, only the fundamental and highest harmonic of a slider will be shown with notename and frequency.&lt;br/&gt;The other harmonics will only have their number shown.</source>
        <translation>Wenn aktiviert, werden nur Grundton und höchster Teilton eines Reglers mit Notenname und Frequenz angezeigt.&lt;br/&gt;Die übrigen Teiltöne zeigen nur ihre Nummer.</translation>
    </message>
    <message>
        <source>If set, the sliders in the analyzer view will be made transparent so that the spectrogram underneath can shine through.&lt;br/&gt;&lt;span style=&quot;color:red&quot;&gt;&lt;b&gt;Caution:&lt;/b&gt; this can be slow on older computers.&lt;/span&gt;</source>
        <translation>Wenn gesetzt, werden die Regler in der Analyseansicht durchsichtig, sodass das Spektrogramm darunter durchscheint.&lt;br/&gt;&lt;span style=&quot;color:red&quot;&gt;&lt;b&gt;Achtung:&lt;/b&gt; Das kann auf älteren Computern langsam sein.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <source>undertone octaves only</source>
        <translation>nur Untertöne im Oktavabstand</translation>
    </message>
    <message>
        <source>When set, show only those undertones that are an octave of the fundamental.</source>
        <translation>Wenn gesetzt, werden nur die Untertöne gezeigt, die eine Oktave des Grundtons sind.</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>Einrasten</translation>
    </message>
    <message>
        <source>no snapping</source>
        <translation>kein Einrasten</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>Beim Verschieben der Regler nirgends einrasten.</translation>
    </message>
    <message>
        <source>snap to nearest musical note</source>
        <translation>an der nächsten Note einrasten</translation>
    </message>
    <message>
        <source>If set, sliders can only be moved on well-tempered tones.&lt;br/&gt;Hold ALT while moving sliders to reverse snapping behavior temporarily.</source>
        <translation>Wenn gesetzt, lassen sich die Regler nur auf Töne der gleichstufigen Stimmung ziehen.&lt;br/&gt;Halten Sie beim Ziehen ALT gedrückt, um das Einrasten vorübergehend umzukehren.</translation>
    </message>
    <message>
        <source>snap to nearest peak in spectrum</source>
        <translation>an der nächsten Spitze im Spektrum einrasten</translation>
    </message>
    <message>
        <source>When moving sliders, snap to the nearest spectral peak in the current recording at the current cursor pos.</source>
        <translation>Beim Ziehen der Regler an der nächsten spektralen Spitze der aktuellen Aufnahme an der aktuellen Cursorposition einrasten.</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>highlight note borders</source>
        <translation>Notengrenzen hervorheben</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color for better visibility during editing.</source>
        <translation>Die Grenzen zwischen den Noten heller zeichnen, damit sie beim Bearbeiten besser zu sehen sind.</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>play sliders during playback</source>
        <translation>Regler bei der Wiedergabe spielen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording.&lt;br/&gt;This only works for sliders that are bound to the recording, and not for sliders that are fixated on the screen.&lt;br/&gt;&lt;br/&gt;Select top labels (highest overtone) and fundamental label to be played with the checkboxes below.</source>
        <translation>&lt;b&gt;Wiedergabe der Regler&lt;/b&gt;&lt;br/&gt;Die Regler während der Wiedergabe der Aufnahme mitspielen.&lt;br/&gt;Das gilt nur für Regler, die an die Aufnahme gebunden sind, nicht für Regler, die am Bildschirm fixiert sind.&lt;br/&gt;&lt;br/&gt;Mit den Kästchen unten wählen Sie, ob die oberste Beschriftung (höchster Oberton) und die Grundtonbeschriftung gespielt werden.</translation>
    </message>
    <message>
        <source>play top labels</source>
        <translation>oberste Beschriftung spielen</translation>
    </message>
    <message>
        <source>If enabled, when clicking on the fundamental tone of an overtone slider, the highest tone will be played together with the fundmental.</source>
        <translation>Wenn eingeschaltet, wird beim Klick auf den Grundton eines Obertonreglers der höchste Ton zusammen mit dem Grundton gespielt.</translation>
    </message>
    <message>
        <source>play bottom labels</source>
        <translation>unterste Beschriftung spielen</translation>
    </message>
    <message>
        <source>If enabled, play the slider of the first harmonic (the fundamental) during slider playback.</source>
        <translation>Wenn eingeschaltet, wird bei der Wiedergabe der Regler der erste Teilton (der Grundton) gespielt.</translation>
    </message>
    <message>
        <source>play multiple sliders in stereo</source>
        <translation>mehrere Regler in Stereo spielen</translation>
    </message>
    <message>
        <source>If enabled, play multiple slider in stereo. For example, if there are four sliders, the left two sliders will be played by the left channel, and the right two sliders will be played by the right channel.&lt;br/&gt;
If not enabled, all sliders will be played together in mono.</source>
        <translation>Wenn eingeschaltet, werden mehrere Regler in Stereo gespielt. Bei vier Reglern zum Beispiel spielt der linke Kanal die beiden linken Regler und der rechte Kanal die beiden rechten.&lt;br/&gt;
Wenn ausgeschaltet, werden alle Regler gemeinsam in Mono gespielt.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>set single slider when playing tones in other view</source>
        <translation>Einzelnen Regler setzen, wenn in einer anderen Ansicht Töne gespielt werden</translation>
    </message>
    <message>
        <source>This allows to practice single tones taken from a longer piece.&lt;br/&gt; When two views are active, and one view has only a single slider, clicking on a slider in the other view, or on the piano, will set the fundamental for the single slider.</source>
        <translation>So lassen sich einzelne Töne aus einem längeren Stück üben.&lt;br/&gt; Sind zwei Ansichten aktiv und hat eine davon nur einen einzigen Regler, setzt ein Klick auf einen Regler in der anderen Ansicht oder auf die Klaviatur den Grundton dieses einzelnen Reglers.</translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>The file &apos;%1&apos; claims %2 channels.</source>
        <translation>Die Datei „%1“ gibt %2 Kanäle an.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; claims a sample rate of %2 Hz.</source>
        <translation>Die Datei „%1“ gibt eine Abtastrate von %2 Hz an.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; claims a negative length.</source>
        <translation>Die Datei „%1“ gibt eine negative Länge an.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds %2 data, not what its extension .%3 says.</source>
        <translation>Die Datei „%1“ enthält %2-Daten, nicht das, was ihre Endung .%3 angibt.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is shorter than its header says: only the audio it holds is opened.</source>
        <translation>Die Datei „%1“ ist kürzer, als ihr Dateikopf angibt: Es wird nur das Audio geöffnet, das sie enthält.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is truncated or damaged: its audio cannot be read.</source>
        <translation>Die Datei „%1“ ist abgeschnitten oder beschädigt: Ihr Audio kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is truncated: it holds no audio data, though its header says it does.</source>
        <translation>Die Datei „%1“ ist abgeschnitten: Sie enthält keine Audiodaten, obwohl ihr Dateikopf welche angibt.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is longer than its header says: all the audio it holds is opened.</source>
        <translation>Die Datei „%1“ ist länger, als ihr Dateikopf angibt: Das gesamte Audio, das sie enthält, wird geöffnet.</translation>
    </message>
</context>
<context>
    <name>StringTableQt</name>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>%i channels</source>
        <translation>%i Kanäle</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>%.1f %s remaining (%s)</source>
        <translation>%.1f %s übrig (%s)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>%d hours and %d minutes</source>
        <translation>%d Stunden und %d Minuten</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 Stunde und %d Minuten</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d Minuten</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>24 Bit</source>
        <translation>24 Bit</translation>
    </message>
    <message>
        <source>32 Bit Integer</source>
        <translation>32 Bit Ganzzahl</translation>
    </message>
    <message>
        <source>32 Bit Float</source>
        <translation>32 Bit Gleitkomma</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;File:&lt;/b&gt;&lt;br/&gt;%s&lt;b&gt;%s&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Sampling Rate:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%i Hz&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bits:  &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s   &lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Channels:     &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s   &lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Length:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s (%s Frames)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Size:  &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Datei:&lt;/b&gt;&lt;br/&gt;%s&lt;b&gt;%s&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Abtastrate:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%i Hz&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bits:  &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s   &lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Kanäle:     &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s   &lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Länge:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s (%s Frames)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Größe:  &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>%s – %s löschen</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>Auf %s – %s zuschneiden</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>%s – %s ausschneiden</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>%s – %s kopieren</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>Bei %s einfügen</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>Über %s – %s einfügen</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>Aufnahme %s – %s</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>Aufnahme %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>Stille %s – %s</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>%s – %s normalisieren</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>Spektralfilter auf %s – %s anwenden</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>%s – %s einblenden</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>%s – %s ausblenden</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>Stille bei %s einfügen</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>Erzeugten Klang bei %s einfügen</translation>
    </message>
    <message>
        <source>Insert generated sound</source>
        <translation>Erzeugten Klang einfügen</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>Klang %d</translation>
    </message>
    <message>
        <source>Normalize sound</source>
        <translation>Klang normalisieren</translation>
    </message>
    <message>
        <source>File Description</source>
        <translation>Dateibeschreibung</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>Markertext ändern</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>Neuen Marker hinzufügen</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>Ausgewählte Marker löschen</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>Ausgewählte Marker zusammenführen</translation>
    </message>
    <message>
        <source>Insert overtone slider</source>
        <translation>Obertonregler einfügen</translation>
    </message>
    <message>
        <source>Delete overtone slider</source>
        <translation>Obertonregler löschen</translation>
    </message>
    <message>
        <source>Delete selected overtone sliders</source>
        <translation>Ausgewählte Obertonregler löschen</translation>
    </message>
    <message>
        <source>Change overtone slider pitch</source>
        <translation>Tonhöhe des Obertonreglers ändern</translation>
    </message>
    <message>
        <source>Move overtone slider</source>
        <translation>Obertonregler verschieben</translation>
    </message>
    <message>
        <source>Resize overtone slider</source>
        <translation>Größe des Obertonreglers ändern</translation>
    </message>
    <message>
        <source>Space overtone sliders evenly</source>
        <translation>Obertonregler gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>Anzahl der Obertöne ändern</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>Anzahl der Untertöne ändern</translation>
    </message>
    <message>
        <source>Create Sliders from Analysis</source>
        <translation>Regler aus der Analyse erzeugen</translation>
    </message>
    <message>
        <source>The source file and the target file have different channel numbers or sampling rates;
and pasting across those files is not yet supported.
For example; you cannot paste from a stereo to a mono file and vice versa.</source>
        <translation>Quell- und Zieldatei haben unterschiedliche Kanalzahlen oder Abtastraten;
Einfügen zwischen solchen Dateien wird noch nicht unterstützt.
Sie können zum Beispiel nicht aus einer Stereodatei in eine Monodatei einfügen und umgekehrt.</translation>
    </message>
    <message>
        <source>There is not enough display memory to create a window of this size.
Close other applications or lower your screen resolution.

Yes; this beta version uses a lot of display memory.
This will be still be improved.</source>
        <translation>Es ist nicht genügend Grafikspeicher vorhanden, um ein Fenster dieser Größe anzulegen.
Schließen Sie andere Programme oder verringern Sie die Bildschirmauflösung.

Ja, diese Betaversion braucht viel Grafikspeicher.
Das wird noch verbessert.</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>Die Datei kann nicht geöffnet werden, weil sie zu groß ist.</translation>
    </message>
    <message>
        <source>Cannot open file with more than 2 channels. Supported formats are currently only mono and stereo.</source>
        <translation>Dateien mit mehr als 2 Kanälen können nicht geöffnet werden. Unterstützt werden derzeit nur Mono und Stereo.</translation>
    </message>
    <message>
        <source>The file svMetaData.db comes from an earlier beta version of this software and does not work with this version. Please delete or rename the file. If it already holds important data, we can upgrade it for you by hand.</source>
        <translation>Die Datei svMetaData.db stammt aus einer früheren Betaversion dieser Software und ist mit dieser Version nicht kompatibel. Bitte löschen Sie die Datei oder benennen Sie sie um. Falls sich darin schon wichtige Daten befinden, können wir sie gern von Hand übertragen.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>Datei wird in den Speicher geladen</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>Komprimierte Datei wird kodiert</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>Die Wiedergabe kann nicht starten, weil kein Wiedergabegerät vorhanden ist.</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>Es kann nicht aufgenommen werden, weil kein Aufnahmegerät vorhanden ist.</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>Video wird heruntergeladen</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>Dateiinhalt wird auf den Datenträger geschrieben</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>Komprimierte Datei wird dekodiert</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>Pegeldaten werden geladen</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s-%s / %i-%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>Importiertes Profil</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>viele Bestandteile</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frequenzskala</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Zeitzoom</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Analyseansicht</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>Innere Fensteranordnung</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Symbolleisten</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>Alle Benutzereinstellungen</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Farbskala des Spektrums</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>Schriften und Farben</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Reglereinstellungen</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>Reglerlayout</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Frequenzlinien und Filter</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Analyseeinstellungen</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Grundtonbereiche</translation>
    </message>
    <message>
        <source>Analysis View</source>
        <translation>Analyseansicht</translation>
    </message>
    <message>
        <source>Aux Window Layout</source>
        <translation>Anordnung der Zusatzfenster</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>kein MIDI-Eingang</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>kein MIDI-Ausgang</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Tonhöhe:</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Cursor:</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Spektrale Spitzen</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Time Position:&lt;/strong&gt; </source>
        <translation>&lt;strong&gt;Zeitposition:&lt;/strong&gt; </translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt; </source>
        <translation>&lt;strong&gt;Auswahl:&lt;/strong&gt; </translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;Länge:&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;Periode:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequenz:&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;  </source>
        <translation>Langzeit-Mittelwertspektrum von&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;  </translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>Planetenton</translation>
    </message>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stereo</translation>
    </message>
    <message>
        <source>mixed stereo</source>
        <translation>Stereo gemischt</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>linker Stereokanal</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>rechter Stereokanal</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Audio links; EGG rechts</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG links; Audio rechts</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>%1 aufnehmen</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Ordner für temporäre Dateien wählen</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>Der gewählte Ordner für temporäre Dateien „%s“ existiert nicht.
Möchten Sie ihn anlegen?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>Der Ordner „%s“ konnte nicht angelegt werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>Das gewählte Aufnahmeformat wird von Ihrer Soundkarte nicht unterstützt.
Bitte wählen Sie ein anderes Format.</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>Reine Sinuswelle</translation>
    </message>
    <message>
        <source>Piano;Acoustic Grand Piano;Bright Acoustic Piano;Electric Grand Piano;Honky-Tonk Piano;Electric Piano 1;Electric Piano 2;Harpsichord;Clavi;Chromatic Percussion;Celesta;Glockenspiel;Music Box;Vibraphone;Marimba;Xylophone;Tubular Bells;Dulcimer;Organs;Drawbar Organ;Percussive Organ;Rock Organ;Church Organ;Reed Organ;Accordion;Harmonica;Tango Accordion;Guitars;Acoustic Guitar (nylon);Acoustic Guitar (steel);Electric Guitar (jazz);Electric Guitar (clean);Electric Guitar (muted);Overdriven Guitar;Distortion Guitar;Guitar Harmonics;Basses;Acoustic Bass;Electric Bass (finger);Electric Bass (pick);Fretless Bass;Slap Bass 1;Slap Bass 2;Synth Bass 1;Synth Bass 2;Strings;Violin;Viola;Cello;Contrabass;Tremolo Strings;Pizzicato Strings;Orchestral Harp;Timpani;Ensemble;String Ensemble 1;String Ensemble 2;SynthStrings 1;SynthStrings 2;Choir Aahs;Voice Oohs;Synth Voice;Orchestra Hit;Brass;Trumpet;Trombone;Tuba;Muted Trumpet;French Horn;Brass Section;SynthBrass 1;SynthBrass 2;Reed;Soprano Sax;Alto Sax;Tenor Sax;Baritone Sax;Oboe;English Horn;Bassoon;Clarinet;Pipe;Piccolo;Flute;Recorder;Pan Flute;Blown Bottle;Skakuhachi;Whistle;Ocarina;Synth Lead;Lead 1 (square);Lead 2 (sawtooth);Lead 3 (calliope);Lead 4 (chiff);Lead 5 (charang);Lead 6 (voice);Lead 7 (fifths);Lead 8 (bass+lead);Synth Pad;Pad 1 (new age);Pad 2 (warm);Pad 3 (polysynth);Pad 4 (choir);Pad 5 (bowed);Pad 6 (metallic);Pad 7 (halo);Pad 8 (sweep);Synth Effects;FX 1 (rain);FX 2 (soundtrack);FX 3 (crystal);FX 4 (atmosphere);FX 5 (brightness);FX 6 (goblins);FX 7 (echoes);FX 8 (sci-fi);Ethnic;Sitar;Banjo;Shamisen;Koto;Kalimba;Bagpipe;Fiddle;Shanai;Percussive;Tinkle Bell;Agogo;Steel Drums;Woodblock;Taiko Drum;Melodic Tom;Synth Drum;Reverse Cymbal;Sound Effects;Guitar Fret Noise;Breath Noise;Seashore;Bird Tweet;Telephone Ring;Helicopter;Applause;Gunshot</source>
        <translation>Klavier;Akustischer Flügel;Heller Flügel;Elektrischer Flügel;Honky-Tonk-Klavier;E-Piano 1;E-Piano 2;Cembalo;Clavinet;Chromatisches Schlagwerk;Celesta;Glockenspiel;Spieluhr;Vibraphon;Marimba;Xylophon;Röhrenglocken;Hackbrett;Orgeln;Zugriegelorgel;Perkussive Orgel;Rockorgel;Kirchenorgel;Harmonium;Akkordeon;Mundharmonika;Bandoneon;Gitarren;Akustische Gitarre (Nylon);Akustische Gitarre (Stahl);E-Gitarre (Jazz);E-Gitarre (clean);E-Gitarre (gedämpft);Übersteuerte Gitarre;Verzerrte Gitarre;Gitarren-Flageolett;Bässe;Akustischer Bass;E-Bass (Finger);E-Bass (Plektrum);Bundloser Bass;Slap-Bass 1;Slap-Bass 2;Synth-Bass 1;Synth-Bass 2;Streicher;Violine;Viola;Violoncello;Kontrabass;Tremolo-Streicher;Pizzicato-Streicher;Orchesterharfe;Pauken;Ensemble;Streicherensemble 1;Streicherensemble 2;Synth-Streicher 1;Synth-Streicher 2;Chor „Aah“;Stimme „Ooh“;Synth-Stimme;Orchesterschlag;Blechbläser;Trompete;Posaune;Tuba;Gedämpfte Trompete;Horn;Blechbläsersatz;Synth-Blech 1;Synth-Blech 2;Rohrblatt;Sopransaxophon;Altsaxophon;Tenorsaxophon;Baritonsaxophon;Oboe;Englischhorn;Fagott;Klarinette;Flöten;Piccoloflöte;Querflöte;Blockflöte;Panflöte;Geblasene Flasche;Shakuhachi;Pfeife;Okarina;Synth-Lead;Lead 1 (Rechteck);Lead 2 (Sägezahn);Lead 3 (Dampforgel);Lead 4 (Chiff);Lead 5 (Charang);Lead 6 (Stimme);Lead 7 (Quinten);Lead 8 (Bass + Lead);Synth-Pad;Pad 1 (New Age);Pad 2 (warm);Pad 3 (Polysynth);Pad 4 (Chor);Pad 5 (gestrichen);Pad 6 (metallisch);Pad 7 (Halo);Pad 8 (Sweep);Synth-Effekte;FX 1 (Regen);FX 2 (Soundtrack);FX 3 (Kristall);FX 4 (Atmosphäre);FX 5 (Helligkeit);FX 6 (Kobolde);FX 7 (Echos);FX 8 (Science-Fiction);Ethnisch;Sitar;Banjo;Shamisen;Koto;Kalimba;Dudelsack;Fiedel;Shehnai;Perkussiv;Glöckchen;Agogo;Steeldrums;Holzblock;Taiko-Trommel;Melodisches Tom;Synth-Trommel;Rückwärts-Becken;Klangeffekte;Gitarren-Bundgeräusch;Atemgeräusch;Meeresrauschen;Vogelgezwitscher;Telefonklingeln;Hubschrauber;Applaus;Schuss</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>Hamming</translation>
    </message>
    <message>
        <source>Hann</source>
        <translation>Hann</translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation>Blackman</translation>
    </message>
    <message>
        <source>Nuttal</source>
        <translation>Nuttall</translation>
    </message>
    <message>
        <source>Blackman-Nuttall</source>
        <translation>Blackman-Nuttall</translation>
    </message>
    <message>
        <source>Bartlett</source>
        <translation>Bartlett</translation>
    </message>
    <message>
        <source>Hz (%i points per transform)</source>
        <translation>Hz (%i Punkte je Transformation)</translation>
    </message>
    <message>
        <source>updates/s (%.0f ms, %i samples)</source>
        <translation>Aktualisierungen/s (%.0f ms, %i Samples)</translation>
    </message>
    <message>
        <source>Helmholtz   (C2-C,c-c5, Concert A = a1)</source>
        <translation>Helmholtz   (C2-C,c-c5, Kammerton = a1)</translation>
    </message>
    <message>
        <source>Scientific     (C0-C7, Concert A = A4)</source>
        <translation>Wissenschaftlich     (C0-C7, Kammerton = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>Klavier mit 88 Tasten (A1-C88, Kammerton = A49)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>Wellenform in Dezibel</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>Symmetrische Wellenform verwenden</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skalen</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>Senkrechte Skalenbeschriftung verwenden</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>Nur Skaleneinheiten anzeigen (etwa Hz oder dB)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>Markerköpfe auf der Zeitleiste zeichnen</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>Marker über dem Spektrogramm anzeigen.</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>Anfänglicher Zeitbereich (in Sekunden)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>Fester Bereich der Zeitleiste (in Minuten)</translation>
    </message>
    <message>
        <source>Initial number of Rovarezi Sliders</source>
        <translation>Anfängliche Anzahl der Rovarezi Sliders</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>Zeitleiste oben anzeigen</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>Dezibelabstand der Hintergrundlinien im Spektrum</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>Dezibelbereich des normalisierten Spektrums</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>Stille nach jeder Aufnahme einfügen (in Sekunden)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>Aufnahme beim Programmstart automatisch beginnen</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>Aufnahme nach so vielen Minuten löschen und neu beginnen</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Signalgenerator</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>Signal während der Aufnahme abspielen</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>Wave-Ausgabegerät</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>Phasenverhältnis des Signals</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>Cursorlinien</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>Zeitcursorlinie anzeigen</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>Wiedergabecursorlinie anzeigen</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>Frequenzcursorlinie anzeigen</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>Intensitätscursorlinie anzeigen</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>Zeitbereich am Fadenkreuz anzeigen</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Vokaldiagramm</translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation>fR1 Min. (Hz)</translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation>fR1 Max. (Hz)</translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation>fR2 Min. (Hz)</translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation>fR2 Max. (Hz)</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>Skalenart</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarithmisch</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>Harmonische Vokale anzeigen</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>Audioleistung</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>WASAPI-Audioschnittstelle verwenden</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>Aufnahmelatenz (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>Latenz der Dateiwiedergabe (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>Dauer des Ein-/Ausblendens (ms)</translation>
    </message>
    <message>
        <source>Tone Generator</source>
        <translation>Tongenerator</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>Wiedergabelatenz (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>Letzte Sitzung beim Start wieder öffnen</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>Anzahl der unkomprimiert zwischengespeicherten Dateien</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Protokollstufe</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>Eingangspegelanzeige</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>Mithören einschalten</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>Angezeigter Bereich (in dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>Max. Aktualisierungen pro Sekunde</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>Spitzenwert-Haltezeit (Sekunden)</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation> – Stärke</translation>
    </message>
    <message>
        <source>SliderLabel</source>
        <translation>Reglerbeschriftung</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>StaffView</source>
        <translation>Notensystem</translation>
    </message>
    <message>
        <source>PitchDisplay</source>
        <translation>Tonhöhenanzeige</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>Harmonische Vokale</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>EGG-Anzeige</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wird gespielt</translation>
    </message>
    <message>
        <source>PlaybackPositionLine</source>
        <translation>Wiedergabepositionslinie</translation>
    </message>
    <message>
        <source>TimeCursorLine</source>
        <translation>Zeitcursorlinie</translation>
    </message>
    <message>
        <source>SelectionLine</source>
        <translation>Auswahllinie</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>EmptyBackground</source>
        <translation>Leerer Hintergrund</translation>
    </message>
    <message>
        <source>SelectedBackground</source>
        <translation>Ausgewählter Hintergrund</translation>
    </message>
    <message>
        <source>SpectrumLine</source>
        <translation>Spektrumlinie</translation>
    </message>
    <message>
        <source>SpectrumFill</source>
        <translation>Spektrumfüllung</translation>
    </message>
    <message>
        <source>UnfilteredSpectrumLine</source>
        <translation>Linie des ungefilterten Spektrums</translation>
    </message>
    <message>
        <source>AverageSpectrumLine</source>
        <translation>Linie des mittleren Spektrums</translation>
    </message>
    <message>
        <source>PitchLine</source>
        <translation>Tonhöhenlinie</translation>
    </message>
    <message>
        <source>PitchText</source>
        <translation>Tonhöhentext</translation>
    </message>
    <message>
        <source>TemperedLine</source>
        <translation>Temperierte Linie</translation>
    </message>
    <message>
        <source>IntensityLine</source>
        <translation>Intensitätslinie</translation>
    </message>
    <message>
        <source>MeanPitchLine</source>
        <translation>Linie der mittleren Tonhöhe</translation>
    </message>
    <message>
        <source>Waveform Display</source>
        <translation>Wellenformanzeige</translation>
    </message>
    <message>
        <source>OszillogramLine</source>
        <translation>Oszillogrammlinie</translation>
    </message>
    <message>
        <source>TimeRulerMinMax</source>
        <translation>Zeitleiste Min./Max.</translation>
    </message>
    <message>
        <source>TimeRulerRMS</source>
        <translation>Zeitleiste RMS</translation>
    </message>
    <message>
        <source>WaveViewMinMax</source>
        <translation>Wellenform Min./Max.</translation>
    </message>
    <message>
        <source>WaveViewRMS</source>
        <translation>Wellenform RMS</translation>
    </message>
    <message>
        <source>TimeRulerBackground</source>
        <translation>Hintergrund der Zeitleiste</translation>
    </message>
    <message>
        <source>WaveformBackground</source>
        <translation>Hintergrund der Wellenform</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notensystem</translation>
    </message>
    <message>
        <source>Range Rovarezi</source>
        <translation>Bereich Rovarezi</translation>
    </message>
    <message>
        <source>Range Voice</source>
        <translation>Stimmbereich</translation>
    </message>
    <message>
        <source>StaffViewBackground</source>
        <translation>Hintergrund des Notensystems</translation>
    </message>
    <message>
        <source>StaffViewFont</source>
        <translation>Schrift des Notensystems</translation>
    </message>
    <message>
        <source>StaffViewFont2</source>
        <translation>Schrift des Notensystems 2</translation>
    </message>
    <message>
        <source>Rovarezi Sliders</source>
        <translation>Rovarezi Sliders</translation>
    </message>
    <message>
        <source>LabelBackground</source>
        <translation>Hintergrund der Beschriftung</translation>
    </message>
    <message>
        <source>FundamentalLabelBackground</source>
        <translation>Hintergrund der Grundtonbeschriftung</translation>
    </message>
    <message>
        <source>LabelText</source>
        <translation>Beschriftungstext</translation>
    </message>
    <message>
        <source>NormalLine</source>
        <translation>Normale Linie</translation>
    </message>
    <message>
        <source>OctaveLine</source>
        <translation>Oktavlinie</translation>
    </message>
    <message>
        <source>MatchingLine</source>
        <translation>Übereinstimmende Linie</translation>
    </message>
    <message>
        <source>SizerHandleFill</source>
        <translation>Füllung der Ziehpunkte</translation>
    </message>
    <message>
        <source>ActiveHandleFill</source>
        <translation>Füllung des aktiven Ziehpunkts</translation>
    </message>
    <message>
        <source>SizerHandleFrame</source>
        <translation>Rahmen der Ziehpunkte</translation>
    </message>
    <message>
        <source>NoteBoundary</source>
        <translation>Notengrenze</translation>
    </message>
    <message>
        <source>HighlightedNoteBoundary</source>
        <translation>Hervorgehobene Notengrenze</translation>
    </message>
    <message>
        <source>RulerLine</source>
        <translation>Frequenzlinie</translation>
    </message>
    <message>
        <source>FrequencyFilter</source>
        <translation>Frequenzfilter</translation>
    </message>
    <message>
        <source>DisabledFrequencyFilter</source>
        <translation>Abgeschalteter Frequenzfilter</translation>
    </message>
    <message>
        <source>File Markers</source>
        <translation>Dateimarker</translation>
    </message>
    <message>
        <source>FileMarkerText</source>
        <translation>Text der Dateimarker</translation>
    </message>
    <message>
        <source>Automatic Marker Colors</source>
        <translation>Farben der automatischen Marker</translation>
    </message>
    <message>
        <source>AutoMarker</source>
        <translation>Automatischer Marker</translation>
    </message>
    <message>
        <source>AutoMarkerEdgeLine</source>
        <translation>Randlinie automatischer Marker</translation>
    </message>
    <message>
        <source>PointMarker</source>
        <translation>Punktmarker</translation>
    </message>
    <message>
        <source>PointMarkerEdgeLine</source>
        <translation>Randlinie der Punktmarker</translation>
    </message>
    <message>
        <source>RangeMarker</source>
        <translation>Bereichsmarker</translation>
    </message>
    <message>
        <source>RangeMarkerEdgeLine</source>
        <translation>Randlinie der Bereichsmarker</translation>
    </message>
    <message>
        <source>SelectedMarkerEdgeLine</source>
        <translation>Randlinie ausgewählter Marker</translation>
    </message>
    <message>
        <source>Marker View</source>
        <translation>Markeransicht</translation>
    </message>
    <message>
        <source>MarkerViewBackground</source>
        <translation>Hintergrund der Markeransicht</translation>
    </message>
    <message>
        <source>MarkerViewText</source>
        <translation>Text der Markeransicht</translation>
    </message>
    <message>
        <source>MarkerViewGroupText</source>
        <translation>Gruppentext der Markeransicht</translation>
    </message>
    <message>
        <source>Scale Views</source>
        <translation>Skalenansichten</translation>
    </message>
    <message>
        <source>ScaleBackground</source>
        <translation>Skalenhintergrund</translation>
    </message>
    <message>
        <source>SelectedScaleBackground</source>
        <translation>Ausgewählter Skalenhintergrund</translation>
    </message>
    <message>
        <source>ScaleFont</source>
        <translation>Skalenschrift</translation>
    </message>
    <message>
        <source>ScaleTicks</source>
        <translation>Skalenstriche</translation>
    </message>
    <message>
        <source>ScaleCenterLine</source>
        <translation>Mittellinie der Skala</translation>
    </message>
    <message>
        <source>TimeRangeSlider</source>
        <translation>Zeitbereichsregler</translation>
    </message>
    <message>
        <source>WindowDivider</source>
        <translation>Fensterteiler</translation>
    </message>
    <message>
        <source>VowelChartBackground</source>
        <translation>Hintergrund des Vokaldiagramms</translation>
    </message>
    <message>
        <source>VowelChartInvalidBackground</source>
        <translation>Ungültiger Hintergrund des Vokaldiagramms</translation>
    </message>
    <message>
        <source>CursorLine</source>
        <translation>Cursorlinie</translation>
    </message>
    <message>
        <source>BackgroundLine</source>
        <translation>Hintergrundlinie</translation>
    </message>
    <message>
        <source>Auxiliary Windows</source>
        <translation>Zusatzfenster</translation>
    </message>
    <message>
        <source>Aux Background</source>
        <translation>Hintergrund der Zusatzfenster</translation>
    </message>
    <message>
        <source>Aux Row Background</source>
        <translation>Zeilenhintergrund der Zusatzfenster</translation>
    </message>
    <message>
        <source>Aux Font</source>
        <translation>Schrift der Zusatzfenster</translation>
    </message>
    <message>
        <source>WhiteKeys</source>
        <translation>Weiße Tasten</translation>
    </message>
    <message>
        <source>BlackKeys</source>
        <translation>Schwarze Tasten</translation>
    </message>
    <message>
        <source>KeyText</source>
        <translation>Tastentext</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Vibrato</translation>
    </message>
    <message>
        <source>VibratoRateLine</source>
        <translation>Linie der Vibratofrequenz</translation>
    </message>
    <message>
        <source>VibratoExtentLine</source>
        <translation>Linie des Vibratoumfangs</translation>
    </message>
    <message>
        <source>Shortterm Audio EGG</source>
        <translation>Kurzzeit-Audio EGG</translation>
    </message>
    <message>
        <source>ShortTermAudioEGG Background</source>
        <translation>Hintergrund Kurzzeit-Audio/EGG</translation>
    </message>
    <message>
        <source>EGGandAudioLine</source>
        <translation>EGG- und Audiolinie</translation>
    </message>
    <message>
        <source>DerivativeLine</source>
        <translation>Ableitungslinie</translation>
    </message>
    <message>
        <source>DEGGMinimumLine</source>
        <translation>dEGG-Minimumlinie</translation>
    </message>
    <message>
        <source>DEGGMaximumLine</source>
        <translation>dEGG-Maximumlinie</translation>
    </message>
    <message>
        <source>MeasurementLine</source>
        <translation>Messlinie</translation>
    </message>
    <message>
        <source>CriterionLevelLine</source>
        <translation>Linie des Kriteriumspegels</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG-Verlauf</translation>
    </message>
    <message>
        <source>EGG History Background</source>
        <translation>Hintergrund des EGG-Verlaufs</translation>
    </message>
    <message>
        <source>CQHistoryLine</source>
        <translation>CQ-Verlaufslinie</translation>
    </message>
    <message>
        <source>DEGGMinimumHistoryLine</source>
        <translation>dEGG-Minimum-Verlaufslinie</translation>
    </message>
    <message>
        <source>DEGGMaximumHistoryLine</source>
        <translation>dEGG-Maximum-Verlaufslinie</translation>
    </message>
    <message>
        <source>Image Export</source>
        <translation>Bildexport</translation>
    </message>
    <message>
        <source>ExportAreaFrameLine</source>
        <translation>Rahmenlinie des Exportbereichs</translation>
    </message>
    <message>
        <source>WindowCornerBackground</source>
        <translation>Hintergrund der Fensterecke</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Note Combo Low</source>
        <translation>Notenauswahl tief</translation>
    </message>
    <message>
        <source>Note Combo High</source>
        <translation>Notenauswahl hoch</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LoadedFileInfo</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Save Slider Layout</source>
        <translation>Reglerlayout speichern</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>Screenshot Hotkey</source>
        <translation>Tastenkürzel Bildschirmfoto</translation>
    </message>
    <message>
        <source>Export Data Hotkey</source>
        <translation>Tastenkürzel Datenexport</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Auf Auswahl zuschneiden</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Select Visible</source>
        <translation>Sichtbaren Bereich auswählen</translation>
    </message>
    <message>
        <source>Select Add Left</source>
        <translation>Auswahl nach links erweitern</translation>
    </message>
    <message>
        <source>Select Add Right</source>
        <translation>Auswahl nach rechts erweitern</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>Auswahl festlegen</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Lock selection</source>
        <translation>Auswahl sperren</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <source>FadeIn</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>FadeOut</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Replace with silence</source>
        <translation>Durch Stille ersetzen</translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation>Stille einfügen</translation>
    </message>
    <message>
        <source>Reinsert silence</source>
        <translation>Stille erneut einfügen</translation>
    </message>
    <message>
        <source>Generate sound</source>
        <translation>Klang erzeugen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Hineinzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Herauszoomen</translation>
    </message>
    <message>
        <source>Zoom to fit selection</source>
        <translation>Auf Auswahl zoomen</translation>
    </message>
    <message>
        <source>Zoom out fully</source>
        <translation>Ganz herauszoomen</translation>
    </message>
    <message>
        <source>Center on reticule</source>
        <translation>Auf Fadenkreuz zentrieren</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Piano View</source>
        <translation>Klaviaturansicht</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>FileMarkerList</source>
        <translation>Datei-/Markerliste</translation>
    </message>
    <message>
        <source>VowelChart</source>
        <translation>Vokaldiagramm</translation>
    </message>
    <message>
        <source>AnalysisView</source>
        <translation>Analyseansicht</translation>
    </message>
    <message>
        <source>Waveform Time Scale</source>
        <translation>Zeitskala der Wellenform</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Intensitätsskala des Spektrums</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Zeitskala des Spektrogramms</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>Fensteranordnung zurücksetzen</translation>
    </message>
    <message>
        <source>Delete All Rulers</source>
        <translation>Alle Frequenzlinien löschen</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>Sprache wechseln</translation>
    </message>
    <message>
        <source>Reload Language</source>
        <translation>Sprache neu laden</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filter hinzufügen</translation>
    </message>
    <message>
        <source>Delete All Filters</source>
        <translation>Alle Filter löschen</translation>
    </message>
    <message>
        <source>Enable Realtime Preview</source>
        <translation>Echtzeit-Vorschau einschalten</translation>
    </message>
    <message>
        <source>Apply Filters Permanently</source>
        <translation>Filter dauerhaft anwenden</translation>
    </message>
    <message>
        <source>Filter Additively</source>
        <translation>Additiv filtern</translation>
    </message>
    <message>
        <source>Filter Subtractively</source>
        <translation>Subtraktiv filtern</translation>
    </message>
    <message>
        <source>Create Spectrum Filters</source>
        <translation>Spektrumfilter erzeugen</translation>
    </message>
    <message>
        <source>Add and edit Marker</source>
        <translation>Marker hinzufügen und bearbeiten</translation>
    </message>
    <message>
        <source>Add Marker</source>
        <translation>Marker hinzufügen</translation>
    </message>
    <message>
        <source>Add Range Marker</source>
        <translation>Bereichsmarker hinzufügen</translation>
    </message>
    <message>
        <source>Add Thumb up Marker</source>
        <translation>Marker „Daumen hoch“ hinzufügen</translation>
    </message>
    <message>
        <source>Add Thumb down Marker</source>
        <translation>Marker „Daumen runter“ hinzufügen</translation>
    </message>
    <message>
        <source>Delete Marker</source>
        <translation>Marker löschen</translation>
    </message>
    <message>
        <source>Go To Previous Marker</source>
        <translation>Zum vorherigen Marker</translation>
    </message>
    <message>
        <source>Go To Next Marker</source>
        <translation>Zum nächsten Marker</translation>
    </message>
    <message>
        <source>Zoom To Previous Marker</source>
        <translation>Auf vorherigen Marker zoomen</translation>
    </message>
    <message>
        <source>Zoom To Next Marker</source>
        <translation>Auf nächsten Marker zoomen</translation>
    </message>
    <message>
        <source>Merge Markers</source>
        <translation>Marker zusammenführen</translation>
    </message>
    <message>
        <source>Search Markers</source>
        <translation>Marker suchen</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>Aktuellen Marker bearbeiten</translation>
    </message>
    <message>
        <source>Edit File Description</source>
        <translation>Dateibeschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Zoom to Current Marker</source>
        <translation>Auf aktuellen Marker zoomen</translation>
    </message>
    <message>
        <source>Activate Marker 1</source>
        <translation>Marker 1 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 2</source>
        <translation>Marker 2 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 3</source>
        <translation>Marker 3 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 4</source>
        <translation>Marker 4 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 5</source>
        <translation>Marker 5 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 6</source>
        <translation>Marker 6 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 7</source>
        <translation>Marker 7 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 8</source>
        <translation>Marker 8 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 9</source>
        <translation>Marker 9 aktivieren</translation>
    </message>
    <message>
        <source>Activate Marker 10</source>
        <translation>Marker 10 aktivieren</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Rewind to start of file</source>
        <translation>Zum Dateianfang</translation>
    </message>
    <message>
        <source>Rewind to start</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Rewind page</source>
        <translation>Eine Seite zurück</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Zurückspulen</translation>
    </message>
    <message>
        <source>Play and Stop</source>
        <translation>Abspielen und Stopp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorspulen</translation>
    </message>
    <message>
        <source>Forward page</source>
        <translation>Eine Seite vor</translation>
    </message>
    <message>
        <source>Forward to end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Forward to end of file</source>
        <translation>Zum Dateiende</translation>
    </message>
    <message>
        <source>Replay last take</source>
        <translation>Letzte Aufnahme abspielen</translation>
    </message>
    <message>
        <source>UseVideo</source>
        <translation>Video verwenden</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Wiedergabe in Schleife</translation>
    </message>
    <message>
        <source>Play Selected Tones</source>
        <translation>Ausgewählte Töne abspielen</translation>
    </message>
    <message>
        <source>Stop Playing Tones</source>
        <translation>Töne stoppen</translation>
    </message>
    <message>
        <source>Deselect all Tones</source>
        <translation>Alle Töne abwählen</translation>
    </message>
    <message>
        <source>ProfileManager</source>
        <translation>Profilverwaltung</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Increase input volume</source>
        <translation>Eingangslautstärke erhöhen</translation>
    </message>
    <message>
        <source>Decrease input volume</source>
        <translation>Eingangslautstärke verringern</translation>
    </message>
    <message>
        <source>Increase output volume</source>
        <translation>Ausgangslautstärke erhöhen</translation>
    </message>
    <message>
        <source>Decrease output volume</source>
        <translation>Ausgangslautstärke verringern</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Go To Previous Frame</source>
        <translation>Zum vorherigen Bild</translation>
    </message>
    <message>
        <source>Go To Next Frame</source>
        <translation>Zum nächsten Bild</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>NewWindowOnCurrentSelection</source>
        <translation>Neues Fenster mit der aktuellen Auswahl</translation>
    </message>
    <message>
        <source>Tile horizontally</source>
        <translation>Untereinander anordnen</translation>
    </message>
    <message>
        <source>Tile vertically</source>
        <translation>Nebeneinander anordnen</translation>
    </message>
    <message>
        <source>Maximize current window</source>
        <translation>Aktuelles Fenster maximieren</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Close all but active</source>
        <translation>Alle außer der aktiven schließen</translation>
    </message>
    <message>
        <source>Show Sliders</source>
        <translation>Regler anzeigen</translation>
    </message>
    <message>
        <source>Insert Rovarezi Slider</source>
        <translation>Rovarezi Slider einfügen</translation>
    </message>
    <message>
        <source>Use Note Transcription Tool</source>
        <translation>Notentranskription verwenden</translation>
    </message>
    <message>
        <source>Fix Sliders on Screen</source>
        <translation>Regler am Bildschirm fixieren</translation>
    </message>
    <message>
        <source>Toggle Spectrum</source>
        <translation>Spektrum ein/aus</translation>
    </message>
    <message>
        <source>Toggle Spectrogram</source>
        <translation>Spektrogramm ein/aus</translation>
    </message>
    <message>
        <source>Toggle Pitch</source>
        <translation>Tonhöhe ein/aus</translation>
    </message>
    <message>
        <source>Toggle Average Spectrum</source>
        <translation>Mittleres Spektrum ein/aus</translation>
    </message>
    <message>
        <source>Toggle Normalized Spectrum</source>
        <translation>Normalisiertes Spektrum ein/aus</translation>
    </message>
    <message>
        <source>Disable Analyzer Display</source>
        <translation>Analyseanzeige abschalten</translation>
    </message>
    <message>
        <source>Show Spectrogram</source>
        <translation>Spektrogramm anzeigen</translation>
    </message>
    <message>
        <source>Show Spectrum</source>
        <translation>Spektrum anzeigen</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>Spektrogramm und Spektrum anzeigen</translation>
    </message>
    <message>
        <source>Linear Scale</source>
        <translation>Lineare Skala</translation>
    </message>
    <message>
        <source>Log Scale</source>
        <translation>Logarithmische Skala</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Vertikale Skala</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Horizontale Skala</translation>
    </message>
    <message>
        <source>Show Notename</source>
        <translation>Notennamen anzeigen</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>Frequenz anzeigen</translation>
    </message>
    <message>
        <source>Use sharp accidental</source>
        <translation>Kreuz als Vorzeichen verwenden</translation>
    </message>
    <message>
        <source>Transparent Sliders</source>
        <translation>Transparente Regler</translation>
    </message>
    <message>
        <source>Snap to tempered</source>
        <translation>An temperierter Stimmung einrasten</translation>
    </message>
    <message>
        <source>Draw tempered lines</source>
        <translation>Temperierte Linien zeichnen</translation>
    </message>
    <message>
        <source>Option Pages</source>
        <translation>Optionsseiten</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Wiedergabeeinstellungen</translation>
    </message>
    <message>
        <source>Colormap Editor</source>
        <translation>Farbskala-Editor</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Quennel</source>
        <translation>Quennel</translation>
    </message>
    <message>
        <source>Quennel Options</source>
        <translation>Quennel-Optionen</translation>
    </message>
    <message>
        <source>Display F1</source>
        <translation>Anzeige F1</translation>
    </message>
    <message>
        <source>Display F2</source>
        <translation>Anzeige F2</translation>
    </message>
    <message>
        <source>Display F3</source>
        <translation>Anzeige F3</translation>
    </message>
    <message>
        <source>Display F4</source>
        <translation>Anzeige F4</translation>
    </message>
    <message>
        <source>Display F5</source>
        <translation>Anzeige F5</translation>
    </message>
    <message>
        <source>Display F6</source>
        <translation>Anzeige F6</translation>
    </message>
    <message>
        <source>Display F7</source>
        <translation>Anzeige F7</translation>
    </message>
    <message>
        <source>Display F8</source>
        <translation>Anzeige F8</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Raise Criterion Level</source>
        <translation>Kriteriumspegel anheben</translation>
    </message>
    <message>
        <source>Lower Criterion Level</source>
        <translation>Kriteriumspegel absenken</translation>
    </message>
    <message>
        <source>Scroll EGG Audio Left</source>
        <translation>EGG-Audio nach links verschieben</translation>
    </message>
    <message>
        <source>Scroll EGG Audio Right</source>
        <translation>EGG-Audio nach rechts verschieben</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>Dateiexport</translation>
    </message>
    <message>
        <source>Save As Wav</source>
        <translation>Als WAV speichern</translation>
    </message>
    <message>
        <source>Save As Flac</source>
        <translation>Als FLAC speichern</translation>
    </message>
    <message>
        <source>Save As Ogg</source>
        <translation>Als Ogg speichern</translation>
    </message>
    <message>
        <source>Save As Mp3</source>
        <translation>Als MP3 speichern</translation>
    </message>
    <message>
        <source>Save As Mp4 Video</source>
        <translation>Als MP4-Video speichern</translation>
    </message>
    <message>
        <source>Send Email As Ogg</source>
        <translation>Als Ogg per E-Mail senden</translation>
    </message>
    <message>
        <source>Send Email As Mp3</source>
        <translation>Als MP3 per E-Mail senden</translation>
    </message>
    <message>
        <source>Save Copy As Ogg</source>
        <translation>Kopie als Ogg speichern</translation>
    </message>
    <message>
        <source>Save Copy As Mp3</source>
        <translation>Kopie als MP3 speichern</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>SelectProfile00</source>
        <translation>Profil 00 wählen</translation>
    </message>
    <message>
        <source>SelectProfile01</source>
        <translation>Profil 01 wählen</translation>
    </message>
    <message>
        <source>SelectProfile02</source>
        <translation>Profil 02 wählen</translation>
    </message>
    <message>
        <source>SelectProfile03</source>
        <translation>Profil 03 wählen</translation>
    </message>
    <message>
        <source>SelectProfile04</source>
        <translation>Profil 04 wählen</translation>
    </message>
    <message>
        <source>SelectProfile05</source>
        <translation>Profil 05 wählen</translation>
    </message>
    <message>
        <source>SelectProfile06</source>
        <translation>Profil 06 wählen</translation>
    </message>
    <message>
        <source>SelectProfile07</source>
        <translation>Profil 07 wählen</translation>
    </message>
    <message>
        <source>SelectProfile08</source>
        <translation>Profil 08 wählen</translation>
    </message>
    <message>
        <source>SelectProfile09</source>
        <translation>Profil 09 wählen</translation>
    </message>
    <message>
        <source>SelectProfile10</source>
        <translation>Profil 10 wählen</translation>
    </message>
    <message>
        <source>SelectProfile11</source>
        <translation>Profil 11 wählen</translation>
    </message>
    <message>
        <source>SelectProfile12</source>
        <translation>Profil 12 wählen</translation>
    </message>
    <message>
        <source>SelectProfile13</source>
        <translation>Profil 13 wählen</translation>
    </message>
    <message>
        <source>SelectProfile14</source>
        <translation>Profil 14 wählen</translation>
    </message>
    <message>
        <source>SelectProfile15</source>
        <translation>Profil 15 wählen</translation>
    </message>
    <message>
        <source>SelectProfile16</source>
        <translation>Profil 16 wählen</translation>
    </message>
    <message>
        <source>SelectProfile17</source>
        <translation>Profil 17 wählen</translation>
    </message>
    <message>
        <source>SelectProfile18</source>
        <translation>Profil 18 wählen</translation>
    </message>
    <message>
        <source>SelectProfile19</source>
        <translation>Profil 19 wählen</translation>
    </message>
    <message>
        <source>SelectProfile20</source>
        <translation>Profil 20 wählen</translation>
    </message>
    <message>
        <source>SelectProfile21</source>
        <translation>Profil 21 wählen</translation>
    </message>
    <message>
        <source>SelectProfile22</source>
        <translation>Profil 22 wählen</translation>
    </message>
    <message>
        <source>SelectProfile23</source>
        <translation>Profil 23 wählen</translation>
    </message>
    <message>
        <source>SelectProfile24</source>
        <translation>Profil 24 wählen</translation>
    </message>
    <message>
        <source>SelectProfile25</source>
        <translation>Profil 25 wählen</translation>
    </message>
    <message>
        <source>SelectProfile26</source>
        <translation>Profil 26 wählen</translation>
    </message>
    <message>
        <source>SelectProfile27</source>
        <translation>Profil 27 wählen</translation>
    </message>
    <message>
        <source>SelectProfile28</source>
        <translation>Profil 28 wählen</translation>
    </message>
    <message>
        <source>SelectProfile29</source>
        <translation>Profil 29 wählen</translation>
    </message>
    <message>
        <source>SelectProfile30</source>
        <translation>Profil 30 wählen</translation>
    </message>
    <message>
        <source>SelectProfile31</source>
        <translation>Profil 31 wählen</translation>
    </message>
    <message>
        <source>SelectProfile32</source>
        <translation>Profil 32 wählen</translation>
    </message>
    <message>
        <source>SelectProfile33</source>
        <translation>Profil 33 wählen</translation>
    </message>
    <message>
        <source>SelectProfile34</source>
        <translation>Profil 34 wählen</translation>
    </message>
    <message>
        <source>SelectProfile35</source>
        <translation>Profil 35 wählen</translation>
    </message>
    <message>
        <source>SelectProfile36</source>
        <translation>Profil 36 wählen</translation>
    </message>
    <message>
        <source>SelectProfile37</source>
        <translation>Profil 37 wählen</translation>
    </message>
    <message>
        <source>SelectProfile38</source>
        <translation>Profil 38 wählen</translation>
    </message>
    <message>
        <source>SelectProfile39</source>
        <translation>Profil 39 wählen</translation>
    </message>
    <message>
        <source>SelectProfile40</source>
        <translation>Profil 40 wählen</translation>
    </message>
    <message>
        <source>SelectProfile41</source>
        <translation>Profil 41 wählen</translation>
    </message>
    <message>
        <source>SelectProfile42</source>
        <translation>Profil 42 wählen</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Farbart</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>Innerer Anfang</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>Inneres Ende</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>Äußerer Anfang</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>Äußeres Ende</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Rovarezi</source>
        <translation>Rovarezi</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>Bereichsart</translation>
    </message>
    <message>
        <source>Inner and outer end</source>
        <translation>Inneres und äußeres Ende</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>Einzelne Frequenz</translation>
    </message>
    <message>
        <source>Single note</source>
        <translation>Einzelne Note</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Periode plus Oktave</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>Stimmbereiche des Gesangs anzeigen</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>Notenlinien und Notenschlüssel anzeigen</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>Cent-Radius</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>In allen Oktaven wiederholen</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>Cent-Abstand auf den Reglerbeschriftungen anzeigen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>The hotkey &apos;%s&apos; is already used by the action &apos;%s&apos;.
Do you want to reassign the hotkey to the action &apos;%s&apos;?</source>
        <translation>Das Tastenkürzel „%s“ ist schon der Aktion „%s“ zugewiesen.
Möchten Sie das Tastenkürzel der Aktion „%s“ zuweisen?</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Datei wird gespeichert</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Datei wird geöffnet</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>Keine spektralen Spitzen gefunden.</translation>
    </message>
    <message>
        <source>%.1f updates / second (%.0f ms, %i samples)</source>
        <translation>%.1f Aktualisierungen/Sekunde (%.0f ms, %i Samples)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>Interner Software-Synthesizer</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>Bitte stellen Sie die Kanalanzeige auf „L:Audio R:EGG“ oder „L:EGG R:Audio“, um EGG-Inhalte zu sehen.</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Text Viewer</source>
        <translation>Textanzeige</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialog</name>
    <message>
        <source>Constant Pitch</source>
        <translation>Gleichbleibende Tonhöhe</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Einzelner Schritt</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Durdreiklang</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>Durtonleiter</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>Molldreiklang</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>Molltonleiter</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>Quinte + Quarte</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>Gleiten (linear)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>Gleiten (logarithmisch)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>Halbtonschritte</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinuswelle</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Weißes Rauschen</translation>
    </message>
    <message>
        <source>Specify amount:</source>
        <translation>Anzahl angeben:</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>Bis zum Maximum</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>Bis zur Frequenz:</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>Harmonische Reihe</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Oktaven</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>Multiplizieren mit:</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>Faktor des Grundtons:</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>Neigung (dB/Oktave):</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>Halbe Intensität pro Oktave</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add overtones up to this frequency (or half the sampling rate, whichever is lower).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Obertöne bis zu dieser Frequenz hinzufügen (oder bis zur halben Abtastrate, wenn diese niedriger ist).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Each overtone will have the frequency of its predecessor multiplied by the entered factor. If the factor is 2.0, this is the same as selecting Octaves.&lt;/p&gt;&lt;p&gt;In mathematical terms:&lt;br/&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Jeder Oberton erhält die Frequenz seines Vorgängers, multipliziert mit dem eingegebenen Faktor. Ein Faktor von 2,0 entspricht der Auswahl „Oktaven“.&lt;/p&gt;&lt;p&gt;Als Formel:&lt;br/&gt;&lt;code&gt;Frequenz(n)&amp;nbsp;=&amp;nbsp;Faktor*Frequenz(n-1)&lt;/code&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Each overtone will have the frequency of the fundamental, multiplied by a factor and by the number of the overtone. If the factor is 1.0, this will generate the harmonic series. In other words, the factor sets the distance between consecutive overtones.&lt;/p&gt;&lt;p&gt;In mathematical terms:&lt;br/&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Jeder Oberton erhält die Frequenz des Grundtons, multipliziert mit einem Faktor und mit der Nummer des Obertons. Ein Faktor von 1,0 ergibt die harmonische Reihe. Der Faktor legt also den Abstand zwischen aufeinanderfolgenden Obertönen fest.&lt;/p&gt;&lt;p&gt;Als Formel:&lt;br/&gt;&lt;code&gt;Frequenz(n)&amp;nbsp;=&amp;nbsp;n*Faktor*Grundton&lt;/code&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>Weißes Rauschen (Behauchtheit):</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Glätte:</translation>
    </message>
    <message>
        <source>return to start</source>
        <translation>zum Anfang zurück</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>one octave</source>
        <translation>eine Oktave</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>Obertöne</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the fundamental waveform out of which this sound is composed by adding multiple waveforms of this type together.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Grundwellenform wählen, aus der sich dieser Klang durch Addition mehrerer Wellen dieser Art zusammensetzt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the amount of white noise in the generated sound. This can simulate breathiness in a voice, or background noise of a recording.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Den Anteil weißen Rauschens im erzeugten Klang festlegen. Damit lässt sich eine behauchte Stimme oder das Hintergrundrauschen einer Aufnahme nachbilden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the movement of the pitch between the &lt;span style=&quot; font-weight:600;&quot;&gt;from&lt;/span&gt; and the &lt;span style=&quot; font-weight:600;&quot;&gt;to&lt;/span&gt; note.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Bewegung der Tonhöhe zwischen der Note &lt;span style=&quot; font-weight:600;&quot;&gt;von&lt;/span&gt; und der Note &lt;span style=&quot; font-weight:600;&quot;&gt;bis&lt;/span&gt; wählen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The &lt;span style=&quot; font-weight:600;&quot;&gt;Smoothness&lt;/span&gt; determines how gradually the pitch changes from one note to the next.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die &lt;span style=&quot; font-weight:600;&quot;&gt;Glätte&lt;/span&gt; bestimmt, wie allmählich die Tonhöhe von einer Note zur nächsten wechselt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If checked, the pitch will move back to the &lt;span style=&quot; font-weight:600;&quot;&gt;from&lt;/span&gt; note after reaching the &lt;span style=&quot; font-weight:600;&quot;&gt;to&lt;/span&gt; note.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn aktiviert, kehrt die Tonhöhe zur Note &lt;span style=&quot; font-weight:600;&quot;&gt;von&lt;/span&gt; zurück, nachdem sie die Note &lt;span style=&quot; font-weight:600;&quot;&gt;bis&lt;/span&gt; erreicht hat.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set note from which the pitch movement starts.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Note festlegen, bei der die Tonhöhenbewegung beginnt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the note where the pitch movement ends.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Note festlegen, bei der die Tonhöhenbewegung endet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the frequency where the pitch movement starts.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Frequenz festlegen, bei der die Tonhöhenbewegung beginnt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the frequency where the pitch movement ends.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Frequenz festlegen, bei der die Tonhöhenbewegung endet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>„von“ und „bis“ tauschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If checked, the pitch movement will always span exactly one octave.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn aktiviert, umfasst die Tonhöhenbewegung immer genau eine Oktave.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the amount of overtones, which can range from 1 (just the fundamental), to all that fall below the maximum frequency.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Anzahl der Obertöne angeben, von 1 (nur der Grundton) bis zu allen, die unter der Höchstfrequenz liegen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The spacing of the overtones determines the distance or the ratio between successive overtones.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Abstand der Obertöne bestimmt die Differenz oder das Verhältnis zwischen aufeinanderfolgenden Obertönen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the change of intensity (in dB) of successive overtones.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Änderung der Intensität (in dB) aufeinanderfolgender Obertöne angeben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/Oberton:</translation>
    </message>
    <message>
        <source>Waveform:</source>
        <translation>Wellenform:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the amplitude, or intensity, of successive overtones. The values are measured in decibel (dB). A value of -6 dB halves the amplitude (-3 dB halves the intensity). If the dropoff by octave or overtone is zero, all overtones will have the same intensity. If it is negative, higher overtones will be quieter than the lower ones.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Amplitude oder Intensität aufeinanderfolgender Obertöne festlegen. Die Werte werden in Dezibel (dB) gemessen. Ein Wert von -6 dB halbiert die Amplitude (-3 dB halbiert die Intensität). Ist die Abnahme je Oktave oder Oberton null, haben alle Obertöne dieselbe Intensität. Ist sie negativ, sind höhere Obertöne leiser als tiefere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialog2</name>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>Frequenz (Tonhöhe)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>Unregelmäßigkeit</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Unregelmäßigkeit&lt;/b&gt; auf die &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinuswelle</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Eine &lt;b&gt;Sinuswelle&lt;/b&gt; auf die &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Einen &lt;b&gt;Verlauf&lt;/b&gt; auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Unregelmäßigkeit&lt;/b&gt; auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Eine &lt;b&gt;Sinuswelle&lt;/b&gt; auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Einen &lt;b&gt;Verlauf&lt;/b&gt; auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Unregelmäßigkeit&lt;/b&gt; auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Eine &lt;b&gt;Sinuswelle&lt;/b&gt; auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>Amplitude (Lautstärke)</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Einen &lt;b&gt;Verlauf&lt;/b&gt; auf die &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Unregelmäßigkeit&lt;/b&gt; auf die &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Eine &lt;b&gt;Sinuswelle&lt;/b&gt; auf die &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Einen &lt;b&gt;Verlauf&lt;/b&gt; auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Unregelmäßigkeit&lt;/b&gt; auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Eine &lt;b&gt;Sinuswelle&lt;/b&gt; auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Einen &lt;b&gt;Verlauf&lt;/b&gt; auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Unregelmäßigkeit&lt;/b&gt; auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Eine &lt;b&gt;Sinuswelle&lt;/b&gt; auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Effective Range: %1 Hz to %2 Hz</source>
        <translation>Wirksamer Bereich: %1 Hz bis %2 Hz</translation>
    </message>
    <message>
        <source>Effective Range: %1 to %2 dB</source>
        <translation>Wirksamer Bereich: %1 bis %2 dB</translation>
    </message>
    <message>
        <source>Effective Range: %1 to %2 cent</source>
        <translation>Wirksamer Bereich: %1 bis %2 Cent</translation>
    </message>
    <message>
        <source>Apply modifiers to the fundamental frequency&lt;br/&gt;(the pitch) of the generated sound.</source>
        <translation>Modulatoren auf die Grundfrequenz&lt;br/&gt;(die Tonhöhe) des erzeugten Klangs anwenden.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Modulatoren auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Modulatoren auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Tonhöhe&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Select how the amplitude (the volume) of &lt;br/&gt;the generated sound will be normalized.</source>
        <translation>Wählen, wie die Amplitude (die Lautstärke) &lt;br/&gt;des erzeugten Klangs normalisiert wird.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Modulatoren auf die &lt;b&gt;Frequenz&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Modulatoren auf die &lt;b&gt;Amplitude&lt;/b&gt; der&lt;br/&gt;&lt;b&gt;Sinuswelle&lt;/b&gt; auf der &lt;b&gt;Lautstärke&lt;/b&gt; anwenden.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Open the online help for the Sound Generator.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Online-Hilfe zum Tongenerator öffnen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>Profilliste</translation>
    </message>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>Grundton &amp;&amp; Obertöne</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>Das Profil „%1“ enthält Resonanzen, die Ihre aktuellen überschreiben.</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Aktuelle behalten</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>Aus dem Profil laden</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>Klang erzeugen</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Load a predefined or saved settings profile.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein vordefiniertes oder gespeichertes Einstellungsprofil laden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reload the last selected profile.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Das zuletzt gewählte Profil neu laden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save the current settings into a profile.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die aktuellen Einstellungen in einem Profil speichern.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the current profile.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Das aktuelle Profil löschen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Make the current profile read-only.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Das aktuelle Profil schreibschützen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If checked, the Sound Generator will be transparent so that the content behind it can be seen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn aktiviert, ist der Tongenerator durchsichtig, sodass der Inhalt dahinter zu sehen ist.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the amount of transparency for the Sound Generator.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Den Grad der Transparenz des Tongenerators festlegen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the duration of the generated sound.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Dauer des erzeugten Klangs angeben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Generate the sound with the selected parameters and append it to the current recording.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Den Klang mit den gewählten Parametern erzeugen und an die aktuelle Aufnahme anhängen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>Obertöne:</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>Lakunarität:</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>dB-Differenz:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Pegel:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>Modulatoren:</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>alle abwählen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the modifiers to be applied to the fundamental signal.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Modulatoren wählen, die auf das Grundsignal angewendet werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Frequency of the generated coherent noise.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Frequenz des erzeugten kohärenten Rauschens.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplitude of the generated noise. This value is the maximum amount by which the target parameter is modified.&lt;br/&gt;Frequency targets will be modified in cents (1 octave=1200 cents).&lt;br/&gt;Amplitude targets will be modified in percent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplitude des erzeugten Rauschens. Dieser Wert ist der größte Betrag, um den der Zielparameter verändert wird.&lt;br/&gt;Frequenzziele werden in Cent verändert (1 Oktave = 1200 Cent).&lt;br/&gt;Amplitudenziele werden in Prozent verändert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Number of overtones for the noise generator, for example to combine low frequency with high frequency noise.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anzahl der Obertöne des Rauschgenerators, etwa um tieffrequentes mit hochfrequentem Rauschen zu verbinden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Lacunarity is the frequency ratio of successive overtones (equivalent to the </source>
        <translation>Die Lakunarität ist das Frequenzverhältnis aufeinanderfolgender Obertöne (sie entspricht der Einstellung </translation>
    </message>
    <message>
        <source>multiply by</source>
        <translation>Multiplizieren mit</translation>
    </message>
    <message>
        <source> setting for the overtone spacing of the fundamental).</source>
        <translation> für den Obertonabstand des Grundtons).</translation>
    </message>
    <message>
        <source>The intensity reduction, in dB, for each successive overtone. This is equivalent to the </source>
        <translation>Die Abnahme der Intensität in dB für jeden folgenden Oberton. Das entspricht der Einstellung </translation>
    </message>
    <message>
        <source>dB / Rovarezi</source>
        <translation>dB / Rovarezi</translation>
    </message>
    <message>
        <source> setting for the overtone amplitude.</source>
        <translation> für die Amplitude der Obertöne.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Frequency of the generated sine wave.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Frequenz der erzeugten Sinuswelle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplitude of the generated sine wave. This value is the amount by which the target parameter is modified.&lt;br/&gt;Frequency targets will be modified in cents (1 octave=1200 cents).&lt;br/&gt;Amplitude targets will be modified in percent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplitude der erzeugten Sinuswelle. Dieser Wert ist der Betrag, um den der Zielparameter verändert wird.&lt;br/&gt;Frequenzziele werden in Cent verändert (1 Oktave = 1200 Cent).&lt;br/&gt;Amplitudenziele werden in Prozent verändert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the </source>
        <translation>Die Bewegung der Verlaufskurve zwischen den Werten </translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source> and the </source>
        <translation> und </translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source> values.</source>
        <translation> wählen.</translation>
    </message>
    <message>
        <source>return to start</source>
        <translation>zum Anfang zurück</translation>
    </message>
    <message>
        <source>If checked, the gradient curve will move back to the </source>
        <translation>Wenn aktiviert, kehrt die Verlaufskurve zum Wert </translation>
    </message>
    <message>
        <source> value after reaching the </source>
        <translation> zurück, nachdem sie den Wert </translation>
    </message>
    <message>
        <source> value.</source>
        <translation> erreicht hat.</translation>
    </message>
    <message>
        <source>lin</source>
        <translation>lin</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the value where the gradient curve starts.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Den Wert festlegen, bei dem die Verlaufskurve beginnt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the value where the gradient curve ends.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Den Wert festlegen, bei dem die Verlaufskurve endet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step size:</source>
        <translation>Schrittweite:</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>„von“ und „bis“ tauschen</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>Vor den Resonanzfiltern normalisieren</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>Nach den Resonanzfiltern normalisieren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the target level in decibel to which the volume should be normalized.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Den Zielpegel in Dezibel festlegen, auf den die Lautstärke normalisiert wird.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>Dynamikumfang komprimieren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If checked, the generated audio will be normalized over the given interval.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn aktiviert, wird der erzeugte Klang über das angegebene Intervall normalisiert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the time interval over which the volume should be normalized. A short interval means that the volume will be flattened, while a long interval will preserve the dynamic range.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Das Zeitintervall wählen, über das die Lautstärke normalisiert wird. Ein kurzes Intervall glättet die Lautstärke, ein langes erhält den Dynamikumfang.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Straight line </source>
        <translation>Gerade </translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>Glockenkurve</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n action(s)</source>
        <translation>
            <numerusform>%1: %n Aktion</numerusform>
            <numerusform>%1: %n Aktionen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>pkexec could not be started</source>
        <translation>pkexec konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>the administrator&apos;s permission was not given</source>
        <translation>die Zustimmung des Administrators wurde nicht gegeben</translation>
    </message>
    <message>
        <source>the installation failed (exit code %1)</source>
        <translation>die Installation ist fehlgeschlagen (Exit-Code %1)</translation>
    </message>
    <message>
        <source>The update could not be downloaded: no temporary folder.</source>
        <translation>Das Update konnte nicht heruntergeladen werden: kein temporärer Ordner.</translation>
    </message>
    <message>
        <source>The update could not be prepared for installation.</source>
        <translation>Das Update konnte nicht für die Installation vorbereitet werden.</translation>
    </message>
    <message>
        <source>The update was downloaded and verified, but cannot be installed from here.&lt;br/&gt;Please install %1 with your package manager.</source>
        <translation>Das Update wurde heruntergeladen und geprüft, kann aber nicht von hier aus installiert werden.&lt;br/&gt;Bitte installieren Sie %1 mit Ihrer Paketverwaltung.</translation>
    </message>
    <message>
        <source>The update was not installed: %1.&lt;br/&gt;Sonvela keeps running.</source>
        <translation>Das Update wurde nicht installiert: %1.&lt;br/&gt;Sonvela läuft weiter.</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Vibratoansicht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Display the vibrato view, which may contain the vibrato rate and/or extent.</source>
        <translation>&lt;b&gt;Vibratoansicht&lt;/b&gt;&lt;br/&gt;Die Vibratoansicht anzeigen, die Vibratofrequenz und/oder Vibratoumfang enthalten kann.</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>Mittlere Tonhöhe anzeigen</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>Einzelne Zyklen anzeigen</translation>
    </message>
    <message>
        <source>Extrapolate half cycles</source>
        <translation>Halbe Zyklen extrapolieren</translation>
    </message>
    <message>
        <source>Mean interval:</source>
        <translation>Mittleres Intervall:</translation>
    </message>
    <message>
        <source>Peak threshold:</source>
        <translation>Spitzenschwelle:</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>VideoSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Aufnahme:</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>Camera preview only</source>
        <translation>Nur Kameravorschau</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>Video-Eingabegerät:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Webcam Settings...</source>
        <translation>Webcam-Einstellungen...</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Show effective recording speed (Frames per Second)</source>
        <translation>Tatsächliche Aufnahmegeschwindigkeit anzeigen (Bilder pro Sekunde)</translation>
    </message>
</context>
<context>
    <name>VuvidizeZidavEzez</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>WAV – unkomprimiert (*.wav)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 – verlustbehaftet komprimiert (*.mp3)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>FLAC – verlustfrei komprimiert (*.flac)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg – verlustbehaftet komprimiert (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>Die gewählte Datei ist schreibgeschützt und kann nicht geändert werden.
Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>Die Datei %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Rovarezi Slider Layout Files (*.sv);;All Files (*.*)</source>
        <translation>Reglerlayout-Dateien der Rovarezi Sliders (*.sv);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Datei auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since it was opened or last saved here, by another program or another Sonvela window.

Overwrite it with this version?</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit die Datei hier geöffnet oder zuletzt gespeichert wurde – von einem anderen Programm oder einem anderen Sonvela-Fenster.

Mit dieser Fassung überschreiben?</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Normalize Volume</source>
        <translation>Lautstärke normalisieren</translation>
    </message>
    <message>
        <source>Replace with Silence</source>
        <translation>Durch Stille ersetzen</translation>
    </message>
    <message>
        <source>Edit Marker</source>
        <translation>Marker bearbeiten</translation>
    </message>
    <message>
        <source>Marker text:</source>
        <translation>Markertext:</translation>
    </message>
    <message>
        <source>File Changed by Another Program</source>
        <translation>Datei von einem anderen Programm geändert</translation>
    </message>
</context>
<context>
    <name>WelcomeDialogQNV</name>
    <message>
        <source>Sonvela 5 BETA</source>
        <translation>Sonvela 5 BETA</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:FONT_SIZEpt;&quot;&gt;Welcome to &lt;strong&gt;APPNAME&lt;/strong&gt;.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Please select the initial layout of the program.&lt;br/&gt;You can always change this again later by clicking on &lt;strong&gt;Help / Select Window Layout&lt;/strong&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:FONT_SIZEpt;&quot;&gt;Willkommen bei &lt;strong&gt;APPNAME&lt;/strong&gt;.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Bitte wählen Sie die anfängliche Anordnung des Programms.&lt;br/&gt;Sie können sie später jederzeit über &lt;strong&gt;Hilfe / Fensteranordnung wählen&lt;/strong&gt; wieder ändern.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Log Layout&lt;br/&gt;&lt;/span&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Log-Anordnung&lt;br/&gt;&lt;/span&gt;• Logarithmische Frequenzskala&lt;br/&gt;• Spektrogramm und Spektrum gleich ausgerichtet&lt;br/&gt;• Notensystem, Klaviatur und Grundtonlinie anzeigen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Lin Layout&lt;br/&gt;&lt;/span&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Lin-Anordnung&lt;br/&gt;&lt;/span&gt;• Lineare Frequenzskala&lt;br/&gt;• Spektrogramm und Spektrum unterschiedlich ausgerichtet&lt;br/&gt;• Notensystem, Klaviatur und Grundtonlinie ausblenden&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation>Klaviatur</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Notensystem</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Zeitskala</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>Skala der Wellenform</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>Intensitätsskala</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Frequenzskala</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>Analyzer Window</source>
        <translation>Analysefenster</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Amplitudenskala</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogramm</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>EGG-Verlauf</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skalen</translation>
    </message>
</context>
</TS>
