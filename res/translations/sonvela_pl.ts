<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AmbitusView</name>
    <message>
        <source>Transparency: %1%</source>
        <translation>Przezroczystość: %1%</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsDialog</name>
    <message numerus="yes">
        <source>Hz (%n point(s) per transform)</source>
        <translation>
            <numerusform>Hz (%n punkt na transformatę)</numerusform>
            <numerusform>Hz (%n punkty na transformatę)</numerusform>
            <numerusform>Hz (%n punktów na transformatę)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>updates/s (%1 ms, %n sample(s))</source>
        <translation>
            <numerusform>aktualizacji/s (%1 ms, %n próbka)</numerusform>
            <numerusform>aktualizacji/s (%1 ms, %n próbki)</numerusform>
            <numerusform>aktualizacji/s (%1 ms, %n próbek)</numerusform>
        </translation>
    </message>
    <message>
        <source>updates/s (in use: %1 updates/s, %2 ms, %3 samples)</source>
        <translation>aktualizacji/s (używane: %1 aktualizacji/s, %2 ms, %3 próbek)</translation>
    </message>
</context>
<context>
    <name>AnalyzerInputOptionsForm</name>
    <message>
        <source>Analyzer Settings</source>
        <translation>Ustawienia analizatora</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Analyzer Settings&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Ustawienia analizatora&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Częstotliwość próbkowania:</translation>
    </message>
    <message>
        <source>samples per second</source>
        <translation>próbek na sekundę</translation>
    </message>
    <message>
        <source>Spectrogram Resolution:</source>
        <translation>Rozdzielczość spektrogramu:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frequency Resolution = Analyzer Accuracy&lt;/b&gt;&lt;br/&gt;Difference in Hertz between two frequencies that the analyzer can distinguish.&lt;br/&gt;&lt;font color=&quot;red&quot;&gt;&lt;b&gt;Caution:&lt;/b&gt;&lt;/font&gt; High accuracy requires more processing power and can slow down your computer.</source>
        <translation>&lt;b&gt;Rozdzielczość częstotliwościowa = dokładność analizatora&lt;/b&gt;&lt;br/&gt;Najmniejsza różnica w hercach między dwiema częstotliwościami, które analizator potrafi rozróżnić.&lt;br/&gt;&lt;font color=&quot;red&quot;&gt;&lt;b&gt;Uwaga:&lt;/b&gt;&lt;/font&gt; wysoka dokładność wymaga większej mocy obliczeniowej i może spowolnić komputer.</translation>
    </message>
    <message>
        <source>Spectrum Resolution:</source>
        <translation>Rozdzielczość widma:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Spectrum Frequency Resolution&lt;/b&gt;&lt;br/&gt;The spectrum on the short-term view can use a higher frequency resolution&lt;br/&gt;than the spectrogram to enable very high precision measurements without&lt;br/&gt;slowing down the computer too much.</source>
        <translation>&lt;b&gt;Rozdzielczość częstotliwościowa widma&lt;/b&gt;&lt;br/&gt;Widmo w widoku krótkoczasowym może mieć wyższą rozdzielczość częstotliwościową&lt;br/&gt;niż spektrogram, co pozwala na bardzo precyzyjne pomiary bez&lt;br/&gt;nadmiernego obciążania komputera.</translation>
    </message>
    <message>
        <source>Spectrum Time Resolution:</source>
        <translation>Rozdzielczość czasowa widma:</translation>
    </message>
    <message>
        <source>Use longest available duration for best frequency accuracy</source>
        <translation>Użyj najdłuższego dostępnego czasu dla najlepszej dokładności częstotliwości</translation>
    </message>
    <message>
        <source>If checked, set the time resolution such that the entire FFT is filled with data for each update.</source>
        <translation>Po zaznaczeniu rozdzielczość czasowa jest ustawiana tak, by przy każdej aktualizacji całe okno FFT było wypełnione danymi.</translation>
    </message>
    <message>
        <source>Average Duration for Spectrum and Pitch:</source>
        <translation>Czas uśredniania widma i wysokości dźwięku:</translation>
    </message>
    <message>
        <source>Pitch Detection</source>
        <translation>Wykrywanie wysokości dźwięku</translation>
    </message>
    <message>
        <source>Pitch Detection Time Resolution:</source>
        <translation>Rozdzielczość czasowa wykrywania wysokości dźwięku:</translation>
    </message>
    <message>
        <source>Lowest Frequency to detect:</source>
        <translation>Najniższa wykrywana częstotliwość:</translation>
    </message>
    <message>
        <source>Minimum Clarity:</source>
        <translation>Minimalna wyrazistość:</translation>
    </message>
    <message>
        <source>Minimum Intensity:</source>
        <translation>Minimalne natężenie:</translation>
    </message>
    <message>
        <source>prefer harmonic fundamental</source>
        <translation>preferuj harmoniczny ton podstawowy</translation>
    </message>
    <message>
        <source>FFT-Window Function:</source>
        <translation>Funkcja okna FFT:</translation>
    </message>
    <message>
        <source>The window function is applied to each buffer to reduce frequency leakage.&lt;br/&gt;Refer to the documentation for more details.</source>
        <translation>Funkcja okna jest stosowana do każdego bufora, aby ograniczyć przeciek widma.&lt;br/&gt;Szczegóły znajdziesz w dokumentacji.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset all options on this dialog to the factory settings.</source>
        <translation>Przywróć ustawienia fabryczne wszystkich opcji w tym oknie.</translation>
    </message>
</context>
<context>
    <name>AnalyzerOutputOptionsDialog</name>
    <message>
        <source>Long-term view</source>
        <translation>Widok długoczasowy</translation>
    </message>
    <message>
        <source>&lt;b&gt;Long-term view&lt;/b&gt;&lt;br/&gt;Display the long-term view, which may contain the spectrogram and the fundamental pitch.</source>
        <translation>&lt;b&gt;Widok długoczasowy&lt;/b&gt;&lt;br/&gt;Wyświetla widok długoczasowy, który może zawierać spektrogram i przebieg częstotliwości podstawowej.</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>The spectrogram shows how the frequency intensities change over time.</source>
        <translation>Spektrogram pokazuje, jak natężenie poszczególnych częstotliwości zmienia się w czasie.</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Wysokość dźwięku</translation>
    </message>
    <message>
        <source>If enabled, the frequency of the fundamental pitch will be marked on top of the spectrogram.</source>
        <translation>Po włączeniu częstotliwość podstawowa jest zaznaczana na spektrogramie.</translation>
    </message>
    <message>
        <source>Mean Pitch</source>
        <translation>Średnia wysokość dźwięku</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klawiatura fortepianu</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Pięciolinia</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>pionowo</translation>
    </message>
    <message>
        <source>Spectrogram has vertical frequency axis, and horizontal time axis.</source>
        <translation>Spektrogram ma pionową oś częstotliwości i poziomą oś czasu.</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>poziomo</translation>
    </message>
    <message>
        <source>Spectrogram has horizontal frequency axis, and vertical time axis.</source>
        <translation>Spektrogram ma poziomą oś częstotliwości i pionową oś czasu.</translation>
    </message>
    <message>
        <source>Short-term view</source>
        <translation>Widok krótkoczasowy</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-term view&lt;/b&gt;&lt;br/&gt;Display the short-term view, which may contain the spectrum, the long-term average spectrum, and the pitch.</source>
        <translation>&lt;b&gt;Widok krótkoczasowy&lt;/b&gt;&lt;br/&gt;Wyświetla widok krótkoczasowy, który może zawierać widmo, długoczasowe widmo uśrednione i wysokość dźwięku.</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Widmo</translation>
    </message>
    <message>
        <source>The spectrum displays the intensities of each frequency at the current time position.</source>
        <translation>Widmo pokazuje natężenie każdej częstotliwości w bieżącym położeniu w czasie.</translation>
    </message>
    <message>
        <source>Average Spectrum</source>
        <translation>Widmo uśrednione</translation>
    </message>
    <message>
        <source>Display the average spectrum for the current selection.</source>
        <translation>Wyświetla widmo uśrednione dla bieżącego zaznaczenia.</translation>
    </message>
    <message>
        <source>Show the current fundamental pitch on top of the spectrum.</source>
        <translation>Pokazuje bieżącą częstotliwość podstawową na widmie.</translation>
    </message>
    <message>
        <source>Spectrum has vertical frequency axis, and horizontal intensity axis.</source>
        <translation>Widmo ma pionową oś częstotliwości i poziomą oś natężenia.</translation>
    </message>
    <message>
        <source>Spectrum has horizontal frequency axis, and vertical intensity axis.</source>
        <translation>Widmo ma poziomą oś częstotliwości i pionową oś natężenia.</translation>
    </message>
    <message>
        <source>Spectrum Type</source>
        <translation>Rodzaj widma</translation>
    </message>
    <message>
        <source>Outline only</source>
        <translation>Tylko kontur</translation>
    </message>
    <message>
        <source>Monochrome Fill</source>
        <translation>Wypełnienie jednobarwne</translation>
    </message>
    <message>
        <source>Outline and Monochrome Fill</source>
        <translation>Kontur i wypełnienie jednobarwne</translation>
    </message>
    <message>
        <source>Colored Fill</source>
        <translation>Wypełnienie kolorowe</translation>
    </message>
    <message>
        <source>Outline and Colored Fill</source>
        <translation>Kontur i wypełnienie kolorowe</translation>
    </message>
    <message>
        <source>Normalize Spectrum to loudest intensity</source>
        <translation>Normalizuj widmo do najgłośniejszego natężenia</translation>
    </message>
    <message>
        <source>Normalize the spectrum so that the loudest point has 0dB, and all other points are scaled relative to that.</source>
        <translation>Normalizuje widmo tak, że najgłośniejszy punkt ma 0 dB, a wszystkie pozostałe są skalowane względem niego.</translation>
    </message>
    <message>
        <source>Pitch and Cursor Text Display</source>
        <translation>Wyświetlanie wysokości dźwięku i danych kursora</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nazwa nuty</translation>
    </message>
    <message>
        <source>If enabled, the note name of the pitch under the current cursor pos will be printed on the secondary spectrum.&lt;br/&gt;Hence, the note name will only be visible if the secondary spectrum is enabled.</source>
        <translation>Po włączeniu nazwa nuty odpowiadającej wysokości dźwięku w położeniu kursora jest wypisywana na widmie pomocniczym.&lt;br/&gt;Nazwa nuty jest więc widoczna tylko wtedy, gdy widmo pomocnicze jest włączone.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Display the frequency of the current pitch on the secondary spectrum.</source>
        <translation>Wyświetla częstotliwość bieżącego dźwięku na widmie pomocniczym.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Natężenie</translation>
    </message>
    <message>
        <source>Show current note on piano and staff view</source>
        <translation>Pokazuj bieżącą nutę na klawiaturze i pięciolinii</translation>
    </message>
    <message>
        <source>If enabled, the note of the current cursor pos will be highlighted as pressed key on the piano, and as musical note on the staff view.</source>
        <translation>Po włączeniu nuta w położeniu kursora jest wyróżniana jako wciśnięty klawisz na klawiaturze fortepianu i jako nuta na pięciolinii.</translation>
    </message>
</context>
<context>
    <name>AnalyzerViewSettingsParent</name>
    <message>
        <source>Analyzer View</source>
        <translation>Widok analizy</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Analyzer View&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Widok analizy&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Akustyka</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Wibrato</translation>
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
        <translation>Brak urządzenia odtwarzającego: odtwarzanie, fortepian i dźwięk MIDI są niedostępne. Podłącz urządzenie lub uruchom serwer dźwięku, a następnie wybierz je w ustawieniach audio.</translation>
    </message>
    <message>
        <source>Recording stopped: the input device or the sound server went away.

What was recorded before (%1) is kept in the document; save it to keep it.</source>
        <translation>Nagrywanie zatrzymane: urządzenie wejściowe lub serwer dźwięku przestały być dostępne.

To, co nagrano wcześniej (%1), pozostaje w dokumencie; zapisz je, aby je zachować.</translation>
    </message>
    <message>
        <source>Recording stopped: the recorded audio could not be written to the recording folder (%1).

The disk may be full. What was written before (%2) is kept in the document; free some space and save it to keep it.</source>
        <translation>Nagrywanie zatrzymane: nie udało się zapisać nagranego dźwięku w folderze nagrań (%1).

Dysk może być pełny. To, co zapisano wcześniej (%2), pozostaje w dokumencie; zwolnij miejsce i zapisz je, aby je zachować.</translation>
    </message>
    <message>
        <source>Playback could not start: the playback device could not be opened. Check that the sound server runs and that the output chosen in the audio settings is there.</source>
        <translation>Nie można rozpocząć odtwarzania: nie udało się otworzyć urządzenia odtwarzającego. Sprawdź, czy serwer dźwięku działa i czy wyjście wybrane w ustawieniach audio jest dostępne.</translation>
    </message>
    <message>
        <source>Recording did not start: the input &quot;%1&quot; could not be opened.

Check that the sound server runs and that the device is connected, or choose another input in the recording settings.</source>
        <translation>Nagrywanie nie zostało rozpoczęte: nie udało się otworzyć wejścia &quot;%1&quot;.

Sprawdź, czy serwer dźwięku działa i czy urządzenie jest podłączone, albo wybierz inne wejście w ustawieniach nagrywania.</translation>
    </message>
    <message>
        <source>Recording did not start: the input &quot;%1&quot; is not there.

Connect it or start the sound server, or choose another input in the recording settings.</source>
        <translation>Nagrywanie nie zostało rozpoczęte: wejście &quot;%1&quot; jest niedostępne.

Podłącz je lub uruchom serwer dźwięku albo wybierz inne wejście w ustawieniach nagrywania.</translation>
    </message>
    <message>
        <source>Recording did not start: there is no recording device.

Connect one or start the sound server, then choose it in the recording settings.</source>
        <translation>Nagrywanie nie zostało rozpoczęte: brak urządzenia nagrywającego.

Podłącz je lub uruchom serwer dźwięku, a następnie wybierz je w ustawieniach nagrywania.</translation>
    </message>
    <message>
        <source>Playback stopped: the playback device or the sound server went away.

Connect the device or start the sound server, then play again.</source>
        <translation>Odtwarzanie zatrzymane: urządzenie odtwarzające lub serwer dźwięku przestały być dostępne.

Podłącz urządzenie lub uruchom serwer dźwięku, a następnie odtwórz ponownie.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Developed by</source>
        <translation>Producent:</translation>
    </message>
    <message>
        <source>Conception and Design</source>
        <translation>Koncepcja i projekt</translation>
    </message>
    <message>
        <source>Software Development &amp;amp; Testing</source>
        <translation>Programowanie i testowanie</translation>
    </message>
    <message>
        <source>Libraries and Modules</source>
        <translation>Biblioteki i moduły</translation>
    </message>
    <message>
        <source>License terms</source>
        <translation>Warunki licencji</translation>
    </message>
    <message>
        <source>View our license terms</source>
        <translation>Zobacz warunki licencji</translation>
    </message>
    <message>
        <source>https://sonvela.org/license.html</source>
        <translation>https://sonvela.org/license.html</translation>
    </message>
    <message>
        <source>The Sonvela team</source>
        <translation>Zespół Sonvela</translation>
    </message>
    <message>
        <source>Our testers and translators</source>
        <translation>Nasi testerzy i tłumacze</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>GPL 2 or later</source>
        <translation>GPL 2 lub nowsza</translation>
    </message>
    <message>
        <source>LGPL 2 or later</source>
        <translation>LGPL 2 lub nowsza</translation>
    </message>
    <message>
        <source>LGPL 2.1 or later</source>
        <translation>LGPL 2.1 lub nowsza</translation>
    </message>
    <message>
        <source>GPL 3 or later with the font exception</source>
        <translation>GPL 3 lub nowsza z wyjątkiem dotyczącym czcionek</translation>
    </message>
    <message>
        <source>MIT licence</source>
        <translation>licencja MIT</translation>
    </message>
    <message>
        <source>MIT-style licence</source>
        <translation>licencja typu MIT</translation>
    </message>
    <message>
        <source>zlib licence</source>
        <translation>licencja zlib</translation>
    </message>
    <message>
        <source>FFmpeg libraries</source>
        <translation>Biblioteki FFmpeg</translation>
    </message>
    <message>
        <source>LAME MP3 encoder, loaded when present</source>
        <translation>Koder MP3 LAME, wczytywany, jeśli jest dostępny</translation>
    </message>
    <message>
        <source>Fughetta music font, made from GNU FreeFont</source>
        <translation>Czcionka muzyczna Fughetta, utworzona z GNU FreeFont</translation>
    </message>
    <message>
        <source>ALSA library</source>
        <translation>Biblioteka ALSA</translation>
    </message>
</context>
<context>
    <name>CVarnikGraphApp</name>
    <message>
        <source>Application message</source>
        <translation>Komunikat programu</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>Your settings file could not be read:
%1

%2

Sonvela starts with the standard settings.</source>
        <translation>Nie można odczytać pliku ustawień:
%1

%2

Sonvela uruchamia się z ustawieniami standardowymi.</translation>
    </message>
    <message>
        <source>The unreadable file was kept as %1.</source>
        <translation>Nieczytelny plik zachowano jako %1.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>nie istnieje i nie można go utworzyć</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>nie jest folderem</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nie można go odczytać (%1)</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>nie można w nim zapisywać (%1)</translation>
    </message>
    <message>
        <source>Sonvela cannot use its settings folder
%1:
%2.

Sonvela starts with the standard settings, and changes to the settings are not kept.</source>
        <translation>Sonvela nie może używać swojego folderu ustawień
%1:
%2.

Sonvela uruchamia się z ustawieniami standardowymi, a zmiany ustawień nie zostaną zachowane.</translation>
    </message>
    <message>
        <source>Sonvela cannot write into its settings folder
%1:
%2.

Changes to the settings are not kept.</source>
        <translation>Sonvela nie może zapisywać w swoim folderze ustawień
%1:
%2.

Zmiany ustawień nie zostaną zachowane.</translation>
    </message>
    <message>
        <source>Audio stopped</source>
        <translation>Dźwięk zatrzymany</translation>
    </message>
    <message>
        <source>Error opening %1:</source>
        <translation>Błąd podczas otwierania %1:</translation>
    </message>
    <message>
        <source>File Changed by Another Program</source>
        <translation>Plik zmieniony przez inny program</translation>
    </message>
    <message>
        <source>Recording not started</source>
        <translation>Nagrywanie nie zostało rozpoczęte</translation>
    </message>
    <message>
        <source>Recording Settings...</source>
        <translation>Ustawienia nagrywania...</translation>
    </message>
    <message>
        <source>No web browser could be started to show the help.

The help pages are in the folder
%1

Open the page %2 there with a web browser.</source>
        <translation>Nie udało się uruchomić przeglądarki internetowej, aby pokazać pomoc.

Strony pomocy znajdują się w folderze
%1

Otwórz tam stronę %2 w przeglądarce.</translation>
    </message>
    <message>
        <source>The help page %1 is missing from this installation. The help pages belong in the folder
%2</source>
        <translation>W tej instalacji brakuje strony pomocy %1. Strony pomocy powinny być w folderze
%2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>ColorGradientEditor</name>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>Ustaw kolor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>ColorPanelButton2</name>
    <message>
        <source>Set color for %1</source>
        <translation>Ustaw kolor: %1</translation>
    </message>
    <message>
        <source>Pick color for %1</source>
        <translation>Wybierz kolor: %1</translation>
    </message>
</context>
<context>
    <name>ColorSchemeDialog</name>
    <message>
        <source>Colormap Editor</source>
        <translation>Edytor map kolorów</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Colormap Editor&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Edytor map kolorów&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Selected Colormap</source>
        <translation>Wybrana mapa kolorów</translation>
    </message>
    <message>
        <source>Select the current colormap.</source>
        <translation>Wybierz bieżącą mapę kolorów.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Zmień nazwę / kopiuj</translation>
    </message>
    <message>
        <source>Save current colormap under a new name.</source>
        <translation>Zapisz bieżącą mapę kolorów pod nową nazwą.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete current colormap.</source>
        <translation>Usuń bieżącą mapę kolorów.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Make current color profile read-only to prevent accidental changes or deletion.</source>
        <translation>Ustaw bieżącą mapę kolorów jako tylko do odczytu, aby zapobiec przypadkowym zmianom lub usunięciu.</translation>
    </message>
</context>
<context>
    <name>ColorSchemeLinkedColors</name>
    <message>
        <source>Linked UI Colors</source>
        <translation>Powiązane kolory interfejsu</translation>
    </message>
</context>
<context>
    <name>ColorSchemeSettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range</source>
        <translation>Wyświetlany zakres dynamiki</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jasność:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>use current peak</source>
        <translation>użyj bieżącego szczytu</translation>
    </message>
    <message>
        <source>If set, the loudest part in the current recording will be used as dynamic range top.</source>
        <translation>Po zaznaczeniu najgłośniejszy fragment bieżącego nagrania wyznacza górną granicę zakresu dynamiki.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dynamic Range Top (Brightness)&lt;/b&gt;&lt;br/&gt;Determines the saturation point of the colormap.&lt;br/&gt;All intensities above this value will be displayed as maximum intensity.</source>
        <translation>&lt;b&gt;Górna granica zakresu dynamiki (jasność)&lt;/b&gt;&lt;br/&gt;Określa punkt nasycenia mapy kolorów.&lt;br/&gt;Wszystkie natężenia powyżej tej wartości są wyświetlane jako natężenie maksymalne.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Dynamic Range (Contrast)&lt;/b&gt;&lt;br/&gt;With a large dynamic range, both very loud and very quiet parts will be displayed at the same time.&lt;br/&gt;With a narrow dynamic range, only the louder parts will be shown.&lt;br/&gt;This reduces detail but adds clarity.</source>
        <translation>&lt;b&gt;Wyświetlany zakres dynamiki (kontrast)&lt;/b&gt;&lt;br/&gt;Przy szerokim zakresie dynamiki widoczne są jednocześnie fragmenty bardzo głośne i bardzo ciche.&lt;br/&gt;Przy wąskim zakresie dynamiki widoczne są tylko głośniejsze fragmenty.&lt;br/&gt;Zmniejsza to szczegółowość, ale zwiększa czytelność.</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Punkty kontrolne</translation>
    </message>
    <message>
        <source>Space Evenly</source>
        <translation>Rozmieść równomiernie</translation>
    </message>
    <message>
        <source>Click to arrange all control points so they are spaced evenly.</source>
        <translation>Kliknij, aby rozmieścić wszystkie punkty kontrolne w równych odstępach.</translation>
    </message>
    <message>
        <source>Reverse Order</source>
        <translation>Odwróć kolejność</translation>
    </message>
    <message>
        <source>Click to reverse the order of the control points.</source>
        <translation>Kliknij, aby odwrócić kolejność punktów kontrolnych.</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolacja:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Use Function:</source>
        <translation>Użyj funkcji:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Przesunięcie:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Liniowa</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Gładka</translation>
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
        <translation>Liczba ścieżek</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Start color to end color</source>
        <translation>Od koloru początkowego do końcowego</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczysty</translation>
    </message>
    <message>
        <source>Start Color</source>
        <translation>Kolor początkowy</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>End Color</source>
        <translation>Kolor końcowy</translation>
    </message>
</context>
<context>
    <name>CustomizeAmbitusViewDialog</name>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Zakresy częstotliwości podstawowej</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Fundamental Ranges&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Zakresy częstotliwości podstawowej&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Uncheck &apos;Show in list&apos; to hide this category and all of its contents from the drop-down list on the Staff view.</source>
        <translation>Odznacz „Pokaż na liście”, aby ukryć tę kategorię wraz z całą zawartością na liście rozwijanej pięciolinii.</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Zmień nazwę / kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>Pokaż na liście</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przesuń w dół</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsCtrlForm</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Fonts and Colors&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Czcionki i kolory&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Zmień nazwę / kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
</context>
<context>
    <name>CustomizeFontsAndColorsDialog</name>
    <message>
        <source>Fonts and Colors</source>
        <translation>Czcionki i kolory</translation>
    </message>
</context>
<context>
    <name>CustomizeHotkeysDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiaturowe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Keyboard Shortcuts&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Skróty klawiaturowe&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Zmień nazwę / kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Dodaj skrót</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Usuń skrót</translation>
    </message>
</context>
<context>
    <name>CustomizeLinkedColorsCtrl</name>
    <message>
        <source>Use scheme colour</source>
        <translation>Użyj koloru schematu</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherDialog</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Advanced Settings&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Ustawienia zaawansowane&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CustomizeOtherOptionsCtrl</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Ostrzeżenia</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Kodery</translation>
    </message>
    <message>
        <source>MP3 Compression Quality</source>
        <translation>Jakość kompresji MP3</translation>
    </message>
    <message>
        <source>Insane (320kbps)</source>
        <translation>Najwyższa (320 kb/s)</translation>
    </message>
    <message>
        <source>Extreme (200-240kbps)</source>
        <translation>Bardzo wysoka (200–240 kb/s)</translation>
    </message>
    <message>
        <source>Standard (170-210kbps)</source>
        <translation>Standardowa (170–210 kb/s)</translation>
    </message>
    <message>
        <source>Medium (150-180kbps)</source>
        <translation>Średnia (150–180 kb/s)</translation>
    </message>
    <message>
        <source>Show all secondary time scales (for Waveform, EGG, Vibrato)</source>
        <translation>Pokazuj wszystkie pomocnicze skale czasu (przebieg fali, EGG, wibrato)</translation>
    </message>
    <message>
        <source>Spectrogram Scroll Mode</source>
        <translation>Tryb przewijania spektrogramu</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <translation>Przewijanie ciągłe</translation>
    </message>
    <message>
        <source>Paging</source>
        <translation>Stronicowanie</translation>
    </message>
    <message>
        <source>Toolbar Icon Size</source>
        <translation>Rozmiar ikon paska narzędzi</translation>
    </message>
    <message>
        <source>Extra Small</source>
        <translation>Bardzo małe</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Małe</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duże</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Bardzo duże</translation>
    </message>
    <message>
        <source>Show context menu titles</source>
        <translation>Pokazuj tytuły menu kontekstowych</translation>
    </message>
    <message>
        <source>Audio Backend</source>
        <translation>Podsystem dźwięku</translation>
    </message>
    <message>
        <source>Backend P</source>
        <translation>Podsystem P</translation>
    </message>
    <message>
        <source>Backend R</source>
        <translation>Podsystem R</translation>
    </message>
    <message>
        <source>You have changed the display language.
Please restart the application for all changes to take effect.</source>
        <translation>Zmieniono język interfejsu.
Uruchom program ponownie, aby wszystkie zmiany zostały zastosowane.</translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback...</source>
        <translation>Pobieranie banku brzmień do odtwarzania fortepianu...</translation>
    </message>
</context>
<context>
    <name>DuplicateNameException</name>
    <message>
        <source>%1 with the name &apos;%2&apos; already exists.</source>
        <translation>%1 o nazwie „%2” już istnieje.</translation>
    </message>
</context>
<context>
    <name>EggSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historia EGG</translation>
    </message>
    <message>
        <source>&lt;b&gt;EGG History&lt;/b&gt;&lt;br/&gt;Display the EGG History, which shows a long-term view&lt;br/&gt;of the Closed Quotient (CQ) and/or the Wavegram.</source>
        <translation>&lt;b&gt;Historia EGG&lt;/b&gt;&lt;br/&gt;Wyświetla historię EGG, czyli widok długoczasowy&lt;br/&gt;współczynnika zamknięcia (CQ) i/lub wavegramu.</translation>
    </message>
    <message>
        <source>Contact Quotient (CQ)</source>
        <translation>Współczynnik kontaktu (CQ)</translation>
    </message>
    <message>
        <source>dEGG Max and Min</source>
        <translation>Maksimum i minimum dEGG</translation>
    </message>
    <message>
        <source>EGG Wavegram</source>
        <translation>Wavegram EGG</translation>
    </message>
    <message>
        <source>dEGG Wavegram</source>
        <translation>Wavegram dEGG</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The EGG Wavegram will be enabled in future versions of the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wavegram EGG zostanie udostępniony w przyszłych wersjach programu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The dEGG Wavegram will be enabled in future versions of the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wavegram dEGG zostanie udostępniony w przyszłych wersjach programu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Short-term Audio / EGG</source>
        <translation>Krótkoczasowy dźwięk / EGG</translation>
    </message>
    <message>
        <source>&lt;b&gt;Short-term Audio / EGG&lt;/b&gt;&lt;br/&gt;Display a short-term view of&lt;br/&gt;the Audio and EGG signal.</source>
        <translation>&lt;b&gt;Krótkoczasowy dźwięk / EGG&lt;/b&gt;&lt;br/&gt;Wyświetla widok krótkoczasowy&lt;br/&gt;sygnału dźwiękowego i sygnału EGG.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Audio Derivative</source>
        <translation>Pochodna dźwięku</translation>
    </message>
    <message>
        <source>Electroglottograph (EGG)</source>
        <translation>Elektroglotograf (EGG)</translation>
    </message>
    <message>
        <source>EGG Derivative (dEGG)</source>
        <translation>Pochodna EGG (dEGG)</translation>
    </message>
    <message>
        <source>Contact Quotient </source>
        <translation>Współczynnik kontaktu </translation>
    </message>
    <message>
        <source>CQ Determination Method:</source>
        <translation>Metoda wyznaczania CQ:</translation>
    </message>
    <message>
        <source>Criterion Level for Close and Open</source>
        <translation>Poziom kryterialny dla zamknięcia i otwarcia</translation>
    </message>
    <message>
        <source>Close: dEGG Max, Open: dEGG Min</source>
        <translation>Zamknięcie: maks. dEGG, otwarcie: min. dEGG</translation>
    </message>
    <message>
        <source>Close: dEGG Max, Open: Criterion Level</source>
        <translation>Zamknięcie: maks. dEGG, otwarcie: poziom kryterialny</translation>
    </message>
    <message>
        <source>Criterion Level:</source>
        <translation>Poziom kryterialny:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Criterion Level&lt;/b&gt;&lt;br/&gt;The Criterion Level (or CL) is an imaginary line that is drawn across the EGG signal.&lt;br/&gt;The parts of the signal above the CL line are counted as closed, and the parts below&lt;br/&gt;the line are counted as open.</source>
        <translation>&lt;b&gt;Poziom kryterialny&lt;/b&gt;&lt;br/&gt;Poziom kryterialny (CL) to umowna linia poprowadzona w poprzek sygnału EGG.&lt;br/&gt;Fragmenty sygnału powyżej linii CL są liczone jako faza zamknięcia, a fragmenty poniżej&lt;br/&gt;linii jako faza otwarcia.</translation>
    </message>
    <message>
        <source>Wavegrams</source>
        <translation>Wavegramy</translation>
    </message>
    <message>
        <source>EGG Wavegram Colormap:</source>
        <translation>Mapa kolorów wavegramu EGG:</translation>
    </message>
    <message>
        <source>dEGG Wavegram Colormap:</source>
        <translation>Mapa kolorów wavegramu dEGG:</translation>
    </message>
    <message>
        <source>Display Polarity</source>
        <translation>Polaryzacja wyświetlania</translation>
    </message>
    <message>
        <source>invert audio polarity for display</source>
        <translation>odwróć polaryzację dźwięku przy wyświetlaniu</translation>
    </message>
    <message>
        <source>invert EGG polarity for display</source>
        <translation>odwróć polaryzację EGG przy wyświetlaniu</translation>
    </message>
</context>
<context>
    <name>ExportHotkeyDialog</name>
    <message>
        <source>Export with Hotkey</source>
        <translation>Eksport skrótem klawiszowym</translation>
    </message>
    <message>
        <source>Your settings have been saved.
You can now press (%1) whenever you want to capture a new image.</source>
        <translation>Ustawienia zostały zapisane.
Od teraz możesz nacisnąć (%1), aby w dowolnej chwili zapisać nowy obraz.</translation>
    </message>
    <message>
        <source>include mouse cursor in capture</source>
        <translation>uwzględnij kursor myszy na zrzucie</translation>
    </message>
</context>
<context>
    <name>ExportMidiFileDialog</name>
    <message>
        <source>Export Midi File</source>
        <translation>Eksport pliku MIDI</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>MIDI Export:</source>
        <translation>Eksport MIDI:</translation>
    </message>
    <message>
        <source>Only fundamental pitch</source>
        <translation>Tylko częstotliwość podstawowa</translation>
    </message>
    <message>
        <source>Fundamental and overtones</source>
        <translation>Ton podstawowy i alikwoty</translation>
    </message>
    <message>
        <source>Adjust pitch to nearest piano note</source>
        <translation>Dopasuj wysokość do najbliższego klawisza fortepianu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>MIDI Files (*.mid);;All Files (*.*)</source>
        <translation>Pliki MIDI (*.mid);;Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>ExportMp3OptionsDialog</name>
    <message>
        <source>Mp3 Export Options</source>
        <translation>Opcje eksportu MP3</translation>
    </message>
    <message>
        <source>Bitrate (kbit/s):</source>
        <translation>Przepływność (kb/s):</translation>
    </message>
    <message>
        <source>Specify the average bitrate in kbit/s.
A higher value means better quality,
but will also result in a larger file.</source>
        <translation>Podaj średnią przepływność w kb/s.
Wyższa wartość oznacza lepszą jakość,
ale także większy plik.</translation>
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
        <translation>Konwertowanie pliku dźwiękowego</translation>
    </message>
    <message>
        <source>Adding audio track</source>
        <translation>Dodawanie ścieżki dźwiękowej</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>The file &apos;%1&apos; needs conversion before it can be opened.</source>
        <translation>Plik „%1” wymaga konwersji przed otwarciem.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a WAV-type file and needs conversion.</source>
        <translation>Plik „%1” nie jest plikiem typu WAV i wymaga konwersji.</translation>
    </message>
    <message>
        <source>The media file has no readable audio and no recording file could be made for it.</source>
        <translation>Plik multimedialny nie zawiera czytelnego dźwięku i nie udało się utworzyć dla niego pliku nagrania.</translation>
    </message>
    <message>
        <source>The media file is too long to be opened.</source>
        <translation>Plik multimedialny jest zbyt długi, aby go otworzyć.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be opened.</source>
        <translation>Nie można otworzyć pliku „%1”.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>Plik „%1” nie istnieje.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be opened: it holds %2 of audio (%3 frames), more than the program can hold: at most %4 frames, %5 at this sample rate.</source>
        <translation>Nie można otworzyć pliku „%1”: zawiera %2 dźwięku (%3 ramek), więcej niż program może pomieścić: najwyżej %4 ramek, %5 przy tej częstotliwości próbkowania.</translation>
    </message>
    <message>
        <source>Not saved yet</source>
        <translation>Jeszcze nie zapisano</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>it does not exist.</source>
        <translation>nie istnieje.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>to folder, a nie plik.</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file.</source>
        <translation>to potok nazwany (FIFO), a nie plik.</translation>
    </message>
    <message>
        <source>it is a device, not a file.</source>
        <translation>to urządzenie, a nie plik.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>to gniazdo (socket), a nie plik.</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>plik jest pusty.</translation>
    </message>
    <message>
        <source>you have no permission to read it.</source>
        <translation>nie masz uprawnień do jego odczytu.</translation>
    </message>
    <message>
        <source>you have no permission to write to this file or folder.</source>
        <translation>nie masz uprawnień do zapisu w tym pliku lub folderze.</translation>
    </message>
    <message>
        <source>the file or its folder was changed or removed meanwhile.</source>
        <translation>plik lub jego folder został w międzyczasie zmieniony albo usunięty.</translation>
    </message>
    <message>
        <source>it was changed or removed while it was read.</source>
        <translation>został zmieniony lub usunięty podczas odczytu.</translation>
    </message>
    <message>
        <source>it is not a sound file, or its format is unknown.</source>
        <translation>to nie jest plik dźwiękowy albo jego format jest nieznany.</translation>
    </message>
    <message>
        <source>its sound format (codec) is not supported.</source>
        <translation>jego format dźwięku (kodek) nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>its header is damaged.</source>
        <translation>jego nagłówek jest uszkodzony.</translation>
    </message>
    <message>
        <source>its header states an impossible number of channels.</source>
        <translation>jego nagłówek podaje niemożliwą liczbę kanałów.</translation>
    </message>
    <message>
        <source>its header states an impossible sample rate.</source>
        <translation>jego nagłówek podaje niemożliwą częstotliwość próbkowania.</translation>
    </message>
    <message>
        <source>there is no space left on the disk.</source>
        <translation>na dysku nie ma już miejsca.</translation>
    </message>
    <message>
        <source>the file name or the path is too long.</source>
        <translation>nazwa pliku lub ścieżka jest za długa.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>dysk jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows.</source>
        <translation>plik byłby większy, niż pozwala system.</translation>
    </message>
    <message>
        <source>the disk reported a read or write error.</source>
        <translation>dysk zgłosił błąd odczytu lub zapisu.</translation>
    </message>
    <message>
        <source>it holds no sound.</source>
        <translation>nie zawiera dźwięku.</translation>
    </message>
    <message>
        <source>it holds more audio than the program can hold.</source>
        <translation>zawiera więcej dźwięku, niż program może pomieścić.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be opened: %2</source>
        <translation>Nie można otworzyć pliku „%1”: %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be saved: %2</source>
        <translation>Nie udało się zapisać pliku „%1”: %2</translation>
    </message>
</context>
<context>
    <name>FileProgressDialog</name>
    <message>
        <source>%1:%2 minutes</source>
        <translation>%1:%2 min</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source> (%1 left)</source>
        <translation> (pozostało %1)</translation>
    </message>
    <message>
        <source>Edit file</source>
        <translation>Edycja pliku</translation>
    </message>
</context>
<context>
    <name>FileSession</name>
    <message>
        <source>Unrecognized file type</source>
        <translation>Nierozpoznany typ pliku</translation>
    </message>
    <message>
        <source>ERROR: The MIDI file %1 could not be written.</source>
        <translation>BŁĄD: Nie udało się zapisać pliku MIDI %1.</translation>
    </message>
    <message>
        <source>%1 was deleted or moved by another program after Sonvela opened it.

Its sound is still open here until you close it: save it under a name of your choice to keep it.</source>
        <translation>Plik %1 został usunięty lub przeniesiony przez inny program po otwarciu go w Sonveli.

Jego dźwięk pozostaje tu otwarty, dopóki go nie zamkniesz: zapisz go pod wybraną nazwą, aby go zachować.</translation>
    </message>
    <message>
        <source>%1 was shortened by another program after Sonvela opened it: part of its sound is no longer there.

Sonvela cannot play that part, and it saves nothing in its place. Open the file again to work on what it holds now.</source>
        <translation>Plik %1 został skrócony przez inny program po otwarciu go w Sonveli: części jego dźwięku już nie ma.

Sonvela nie może odtworzyć tej części i niczego nie zapisuje w jej miejsce. Otwórz plik ponownie, aby pracować z jego obecną zawartością.</translation>
    </message>
    <message>
        <source>%1 was shortened by another program after Sonvela opened it, and the sound this file needs from it is no longer there. Nothing was saved, so that no silence takes the place of your sound.</source>
        <translation>Plik %1 został skrócony przez inny program po otwarciu go w Sonveli i dźwięku, którego ten plik z niego potrzebuje, już nie ma. Niczego nie zapisano, aby cisza nie zajęła miejsca Twojego dźwięku.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after Sonvela opened it.

The views show the sound as it was opened, but playing and saving now read what the file holds. Open the file again to work on the new version.</source>
        <translation>Plik %1 został zmieniony przez inny program po otwarciu go w Sonveli.

Widoki pokazują dźwięk taki, jaki był przy otwarciu, ale odtwarzanie i zapis czytają teraz obecną zawartość pliku. Otwórz plik ponownie, aby pracować z nową wersją.</translation>
    </message>
</context>
<context>
    <name>IOException</name>
    <message>
        <source>ERROR: Could not open file: %1 for reading.</source>
        <translation>BŁĄD: Nie można otworzyć pliku %1 do odczytu.</translation>
    </message>
    <message>
        <source>ERROR: Could not open file: %1 for writing.</source>
        <translation>BŁĄD: Nie można otworzyć pliku %1 do zapisu.</translation>
    </message>
    <message>
        <source>ERROR: Could not write file: %1.</source>
        <translation>BŁĄD: Nie udało się zapisać pliku %1.</translation>
    </message>
</context>
<context>
    <name>ImportProfileDialog</name>
    <message>
        <source>Import Profile</source>
        <translation>Importuj profil</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Profile Type:</source>
        <translation>Rodzaj profilu:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
</context>
<context>
    <name>InsertSilenceDialog</name>
    <message>
        <source>Insert Silence</source>
        <translation>Wstaw ciszę</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>The file cannot grow by %1 seconds: it would become longer than a file can be. Choose a shorter duration.</source>
        <translation>Pliku nie można wydłużyć o %1 s: przekroczyłby największą możliwą długość pliku. Wybierz krótszy czas trwania.</translation>
    </message>
</context>
<context>
    <name>InstallYTDownloadDialog</name>
    <message>
        <source>Enable video downloader</source>
        <translation>Włącz pobieranie filmów</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Zastrzeżenie</translation>
    </message>
    <message>
        <source>Opening videos from the web will install and use the external program &lt;b&gt;yt-dl&lt;/b&gt; provided by the website &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. This will enable opening videos from &lt;a href=&quot;%2&quot;&gt;those websites&lt;/a&gt;.&lt;br/&gt;Talvik Software is not affiliated with yt-dl and makes no claims or guarantees about its availability, functionality, or safety. By proceeding, you agree that you will use this program at your own risk, including the risk that it may damage your computer or cause a loss of data.</source>
        <translation>Otwieranie filmów z internetu zainstaluje i będzie używać zewnętrznego programu &lt;b&gt;yt-dl&lt;/b&gt; udostępnianego przez witrynę &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Umożliwi to otwieranie filmów z &lt;a href=&quot;%2&quot;&gt;tych witryn&lt;/a&gt;.&lt;br/&gt;Talvik Software nie jest powiązana z yt-dl i nie składa żadnych zapewnień ani gwarancji co do jego dostępności, działania ani bezpieczeństwa. Kontynuując, zgadzasz się, że używasz tego programu na własne ryzyko, w tym ryzyko uszkodzenia komputera lub utraty danych.</translation>
    </message>
    <message>
        <source>While some video hosting websites allow the downloading of content from their site for personal use, others forbid the downloading of videos from their site in their terms of service. By proceeding, you agree to ensure compliance with the terms and conditions of all websites that you use at your own responsibility and risk. You also agree to take responsibility for ensuring your compliance with applicable laws in your local jurisdiction.</source>
        <translation>Niektóre serwisy z filmami pozwalają pobierać swoje treści na użytek osobisty, inne zabraniają tego w swoich warunkach korzystania. Kontynuując, zobowiązujesz się na własną odpowiedzialność i ryzyko przestrzegać warunków wszystkich serwisów, z których korzystasz. Bierzesz też na siebie odpowiedzialność za przestrzeganie przepisów prawa obowiązujących w Twoim miejscu zamieszkania.</translation>
    </message>
    <message>
        <source>I understand and agree to these terms.</source>
        <translation>Rozumiem i akceptuję te warunki.</translation>
    </message>
</context>
<context>
    <name>InvalidXMLException</name>
    <message>
        <source>&lt;%1&gt; is unexpected in this context%2</source>
        <translation>Element &lt;%1&gt; jest nieoczekiwany w tym miejscu%2</translation>
    </message>
    <message>
        <source>Invalid Reference: The element &lt;%1&gt; referred to %2 which does not exist</source>
        <translation>Nieprawidłowe odwołanie: element &lt;%1&gt; odwołuje się do %2, który nie istnieje</translation>
    </message>
    <message>
        <source>The element &lt;%1&gt; is inconsistent with the previous element %2 found in this context</source>
        <translation>Element &lt;%1&gt; jest niezgodny z poprzednim elementem %2 w tym miejscu</translation>
    </message>
    <message>
        <source>Element &lt;%1&gt; can only occur once in this context</source>
        <translation>Element &lt;%1&gt; może wystąpić w tym miejscu tylko raz</translation>
    </message>
    <message>
        <source>The %1 type &apos;%2&apos; is unknown</source>
        <translation>Typ %1 „%2” jest nieznany</translation>
    </message>
    <message>
        <source>The name &apos;%2&apos; for the element &apos;%1&apos; can only occur once in this context</source>
        <translation>Nazwa „%2” elementu „%1” może wystąpić w tym miejscu tylko raz</translation>
    </message>
    <message>
        <source>&lt;%1&gt; cannot be a child of &lt;%2&gt; in this context.</source>
        <translation>Element &lt;%1&gt; nie może być w tym miejscu elementem podrzędnym &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>XML Validation Error: The element &lt;%1&gt; is not defined in the XML schema.</source>
        <translation>Błąd walidacji XML: element &lt;%1&gt; nie jest zdefiniowany w schemacie XML.</translation>
    </message>
    <message>
        <source>XML Validation Error: The attribute with the name &quot;%2&quot; is not defined as a child of &lt;%1&gt;.</source>
        <translation>Błąd walidacji XML: atrybut o nazwie „%2” nie jest zdefiniowany dla &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Repeated &lt;Character&gt; element. If one of your characters is the background, rename the &lt;Character&gt; tag of that one into &lt;Background&gt;!</source>
        <translation>Powtórzony element &lt;Character&gt;. Jeśli jedna z postaci jest tłem, zmień jej znacznik &lt;Character&gt; na &lt;Background&gt;!</translation>
    </message>
    <message>
        <source>The file you are trying to load was created with a version of the program that is more recent than yours.</source>
        <translation>Plik, który próbujesz wczytać, został utworzony w nowszej wersji programu niż Twoja.</translation>
    </message>
    <message>
        <source>XML Parsing Error in file &apos;%1&apos; at line %2, position %3:
%4
%5</source>
        <translation>Błąd składni XML w pliku „%1” w wierszu %2, pozycja %3:
%4
%5</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Use system language</source>
        <translation>Użyj języka systemu</translation>
    </message>
</context>
<context>
    <name>LevelMeterSlider</name>
    <message>
        <source>Input Volume for &apos;%1&apos;: %.0f%%</source>
        <translation>Głośność wejścia „%1”: %.0f%%</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>Włącz odsłuch</translation>
    </message>
</context>
<context>
    <name>LoadableFromXML</name>
    <message>
        <source>ERROR: The file %1 is too large to be a settings file.</source>
        <translation>BŁĄD: Plik %1 jest zbyt duży, aby mógł być plikiem ustawień.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Preferences</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>No soundfont for piano playback: install the package fluid-soundfont-gm.</source>
        <translation>Brak banku brzmień do odtwarzania fortepianu: zainstaluj pakiet fluid-soundfont-gm.</translation>
    </message>
    <message>
        <source>Piano playback needs a soundfont, which is not installed.&lt;br/&gt;Download it now?</source>
        <translation>Odtwarzanie fortepianu wymaga banku brzmień, który nie jest zainstalowany.&lt;br/&gt;Pobrać go teraz?</translation>
    </message>
    <message>
        <source>Downloading soundfont for piano playback...</source>
        <translation>Pobieranie banku brzmień do odtwarzania fortepianu...</translation>
    </message>
    <message>
        <source>The soundfont could not be downloaded, and therefore, piano playback will be disabled.&lt;br/&gt;Please ensure that your computer is connected to the internet and try again.</source>
        <translation>Nie udało się pobrać banku brzmień, dlatego odtwarzanie fortepianu zostanie wyłączone.&lt;br/&gt;Sprawdź, czy komputer jest połączony z internetem, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Pobieranie aktualizacji...</translation>
    </message>
    <message>
        <source>Edit file</source>
        <translation>Edycja pliku</translation>
    </message>
    <message>
        <source>Piano and Staff</source>
        <translation>Klawiatura i pięciolinia</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>Przezroczyste suwaki</translation>
    </message>
    <message>
        <source>Draw piano note lines</source>
        <translation>Rysuj linie nut fortepianu</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Open Error</source>
        <translation>Błąd otwierania</translation>
    </message>
    <message>
        <source>Could not open the file: %1</source>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>Not enough Memory</source>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>Audio Files (</source>
        <translation>Pliki dźwiękowe (</translation>
    </message>
    <message>
        <source>Open Audio or Video File</source>
        <translation>Otwórz plik dźwiękowy lub wideo</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Wybierz profil</translation>
    </message>
    <message>
        <source>Number of overtone sliders</source>
        <translation>Liczba suwaków alikwotów</translation>
    </message>
    <message>
        <source>Set the number of fixed overtone sliders visible on the screen</source>
        <translation>Ustaw liczbę stałych suwaków alikwotów widocznych na ekranie</translation>
    </message>
    <message>
        <source>Brightness: Dynamic range top level</source>
        <translation>Jasność: górna granica zakresu dynamiki</translation>
    </message>
    <message>
        <source>Contrast: Displayed dynamic range</source>
        <translation>Kontrast: wyświetlany zakres dynamiki</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Częstotliwość:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nuta:</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Natężenie:</translation>
    </message>
    <message>
        <source>Displayed Dynamic Range (Contrast): %1 dB</source>
        <translation>Wyświetlany zakres dynamiki (kontrast): %1 dB</translation>
    </message>
    <message>
        <source>Dynamic Range Top (Brightness): %1 dB</source>
        <translation>Górna granica zakresu dynamiki (jasność): %1 dB</translation>
    </message>
    <message>
        <source>Master Volume for all audio playback: %1%</source>
        <translation>Głośność główna całego odtwarzania: %1%</translation>
    </message>
    <message>
        <source>This feature is not yet implemented.</source>
        <translation>Ta funkcja nie jest jeszcze dostępna.</translation>
    </message>
    <message>
        <source>Sonvela</source>
        <translation>Sonvela</translation>
    </message>
    <message>
        <source>%1 applied.</source>
        <translation>Zastosowano: %1.</translation>
    </message>
    <message>
        <source>The profile &apos;%1&apos; was applied.</source>
        <translation>Zastosowano profil „%1”.</translation>
    </message>
    <message>
        <source>Hide all markers</source>
        <translation>Ukryj wszystkie znaczniki</translation>
    </message>
    <message>
        <source>Show all markers</source>
        <translation>Pokaż wszystkie znaczniki</translation>
    </message>
    <message>
        <source>Current translation was reloaded.</source>
        <translation>Bieżące tłumaczenie zostało wczytane ponownie.</translation>
    </message>
    <message>
        <source>Sonvela %1 is available.&lt;br/&gt;Download and install it now?</source>
        <translation>Dostępna jest wersja Sonvela %1.&lt;br/&gt;Pobrać ją i zainstalować teraz?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwieranie pliku</translation>
    </message>
    <message>
        <source>the file %1 is no longer there.</source>
        <translation>pliku %1 już nie ma.</translation>
    </message>
    <message>
        <source>the file %1 was changed after Sonvela ended.</source>
        <translation>plik %1 został zmieniony po zakończeniu działania Sonveli.</translation>
    </message>
    <message>
        <source>the file %1 could not be opened.</source>
        <translation>nie udało się otworzyć pliku %1.</translation>
    </message>
    <message>
        <source>the file %1 is open with other changes.</source>
        <translation>plik %1 jest otwarty z innymi zmianami.</translation>
    </message>
    <message>
        <source>the audio left behind is not complete.</source>
        <translation>pozostawione dane dźwiękowe są niekompletne.</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Widmo</translation>
    </message>
</context>
<context>
    <name>MainWindowBase</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Tworzy nowy dokument
Nowy</translation>
    </message>
    <message>
        <source>&amp;Open Local File...</source>
        <translation>&amp;Otwórz plik lokalny...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Otwiera istniejący dokument
Otwórz</translation>
    </message>
    <message>
        <source>Open &amp;Video Link...</source>
        <translation>Otwórz &amp;link do filmu...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Zapisuje aktywny dokument
Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Zapisuje aktywny dokument pod nową nazwą
Zapisz jako</translation>
    </message>
    <message>
        <source>Save a&amp;ll</source>
        <translation>Zapisz &amp;wszystkie</translation>
    </message>
    <message>
        <source>Save all open documents
Save All</source>
        <translation>Zapisuje wszystkie otwarte dokumenty
Zapisz wszystkie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Zamyka aktywny dokument
Zamknij</translation>
    </message>
    <message>
        <source>Loaded File &amp;Info...</source>
        <translation>&amp;Informacje o wczytanym pliku...</translation>
    </message>
    <message>
        <source>Show information about the current file
Loaded File Info</source>
        <translation>Pokazuje informacje o bieżącym pliku
Informacje o wczytanym pliku</translation>
    </message>
    <message>
        <source>Export Sc&amp;reenshot</source>
        <translation>Eksportuj zrzut &amp;ekranu</translation>
    </message>
    <message>
        <source>Save a screenshot
Export Screenshot</source>
        <translation>Zapisuje zrzut ekranu
Eksportuj zrzut ekranu</translation>
    </message>
    <message>
        <source>Export &amp;Data</source>
        <translation>Eksportuj &amp;dane</translation>
    </message>
    <message>
        <source>Export selected analysis output to spreadsheet file.</source>
        <translation>Eksportuje wybrane wyniki analizy do pliku arkusza kalkulacyjnego.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Zamyka program; pyta o zapisanie dokumentów
Zakończ</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Cofa ostatnią czynność
Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Ponawia ostatnio cofniętą czynność
Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Wycina zaznaczenie i umieszcza je w schowku
Wytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opiuj</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiuje zaznaczenie do schowka
Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wkl&amp;ej</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Wstawia zawartość schowka
Wklej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Usuwa zaznaczenie
Usuń</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Przytnij do zaznaczenia</translation>
    </message>
    <message>
        <source>Crop recording to current selection
Crop</source>
        <translation>Przycina nagranie do bieżącego zaznaczenia
Przytnij</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Zaznacz wszys&amp;tko</translation>
    </message>
    <message>
        <source>Select the entire recording
Select All</source>
        <translation>Zaznacza całe nagranie
Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Select &amp;visible range</source>
        <translation>Zaznacz wi&amp;doczny zakres</translation>
    </message>
    <message>
        <source>Select the part of the recording that is visible on the screen
Select Visible Range</source>
        <translation>Zaznacza część nagrania widoczną na ekranie
Zaznacz widoczny zakres</translation>
    </message>
    <message>
        <source>Set s&amp;election...</source>
        <translation>Ustaw &amp;zaznaczenie...</translation>
    </message>
    <message>
        <source>Enter the start and end of the selection
Set Selection</source>
        <translation>Pozwala wpisać początek i koniec zaznaczenia
Ustaw zaznaczenie</translation>
    </message>
    <message>
        <source>Reset se&amp;lection</source>
        <translation>&amp;Anuluj zaznaczenie</translation>
    </message>
    <message>
        <source>Remove the highlighting of the current selection, so that nothing is selected.
Reset Selection</source>
        <translation>Usuwa wyróżnienie bieżącego zaznaczenia, tak że nic nie jest zaznaczone.
Anuluj zaznaczenie</translation>
    </message>
    <message>
        <source>Loc&amp;k selection</source>
        <translation>&amp;Blokuj zaznaczenie</translation>
    </message>
    <message>
        <source>If checked, a single-click won&apos;t reset the current selection.
Lock selection</source>
        <translation>Po zaznaczeniu pojedyncze kliknięcie nie anuluje bieżącego zaznaczenia.
Blokuj zaznaczenie</translation>
    </message>
    <message>
        <source>Fade &amp;in</source>
        <translation>Stopniowe zgłaś&amp;nianie</translation>
    </message>
    <message>
        <source>Fade in the current selection</source>
        <translation>Stopniowo zgłaśnia bieżące zaznaczenie</translation>
    </message>
    <message>
        <source>Fade &amp;out</source>
        <translation>Stopniowe w&amp;yciszanie</translation>
    </message>
    <message>
        <source>Fade out the current selection</source>
        <translation>Stopniowo wycisza bieżące zaznaczenie</translation>
    </message>
    <message>
        <source>&amp;Normalize volume</source>
        <translation>No&amp;rmalizuj głośność</translation>
    </message>
    <message>
        <source>Raise the volume of the selection to the highest level without clipping
Normalize Volume</source>
        <translation>Podnosi głośność zaznaczenia do najwyższego poziomu bez przesterowania
Normalizuj głośność</translation>
    </message>
    <message>
        <source>Replace &amp;with silence</source>
        <translation>Zastąp ci&amp;szą</translation>
    </message>
    <message>
        <source>Replace the current selection with silence
Replace with Silence</source>
        <translation>Zastępuje bieżące zaznaczenie ciszą
Zastąp ciszą</translation>
    </message>
    <message>
        <source>Insert &amp;silence...</source>
        <translation>Wstaw c&amp;iszę...</translation>
    </message>
    <message>
        <source>Insert silence of a given length at the cursor
Insert Silence</source>
        <translation>Wstawia w miejscu kursora ciszę o podanej długości
Wstaw ciszę</translation>
    </message>
    <message>
        <source>Open Sound &amp;Generator...</source>
        <translation>Otwórz &amp;generator tonów...</translation>
    </message>
    <message>
        <source>Generate synthetic tone or sound.</source>
        <translation>Generuje syntetyczny ton lub dźwięk.</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Powiększ</translation>
    </message>
    <message>
        <source>Zoom in on the time axis
Zoom In</source>
        <translation>Powiększa oś czasu
Powiększ</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>Zoom out on the time axis
Zoom Out</source>
        <translation>Pomniejsza oś czasu
Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom to &amp;selection</source>
        <translation>Powiększ do &amp;zaznaczenia</translation>
    </message>
    <message>
        <source>Zoom so that the current selection fills the view
Zoom to Selection</source>
        <translation>Powiększa tak, by bieżące zaznaczenie wypełniło widok
Powiększ do zaznaczenia</translation>
    </message>
    <message>
        <source>Zoom out &amp;fully</source>
        <translation>Pomniejsz &amp;całkowicie</translation>
    </message>
    <message>
        <source>Zoom out so that the whole recording is visible
Zoom Out Fully</source>
        <translation>Pomniejsza tak, by widoczne było całe nagranie
Pomniejsz całkowicie</translation>
    </message>
    <message>
        <source>Time&amp;line</source>
        <translation>&amp;Oś czasu</translation>
    </message>
    <message>
        <source>Show or hide the Timeline View
Toggle Timeline</source>
        <translation>Pokazuje lub ukrywa widok osi czasu
Przełącz oś czasu</translation>
    </message>
    <message>
        <source>&amp;Waveform</source>
        <translation>Przebieg &amp;fali</translation>
    </message>
    <message>
        <source>Show or hide the Waveform View
Toggle Waveform</source>
        <translation>Pokazuje lub ukrywa widok przebiegu fali
Przełącz przebieg fali</translation>
    </message>
    <message>
        <source>V&amp;ideo</source>
        <translation>&amp;Wideo</translation>
    </message>
    <message>
        <source>Show or hide the Video View
Toggle Video</source>
        <translation>Pokazuje lub ukrywa widok wideo
Przełącz wideo</translation>
    </message>
    <message>
        <source>Pi&amp;ano</source>
        <translation>&amp;Klawiatura fortepianu</translation>
    </message>
    <message>
        <source>Show or hide the Piano Keyboard
Toggle Piano</source>
        <translation>Pokazuje lub ukrywa klawiaturę fortepianu
Przełącz klawiaturę</translation>
    </message>
    <message>
        <source>Staff &amp;View</source>
        <translation>Pięcio&amp;linia</translation>
    </message>
    <message>
        <source>Show or hide the Staff View
Toggle Staff View</source>
        <translation>Pokazuje lub ukrywa pięciolinię
Przełącz pięciolinię</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>Short-term Audio / &amp;EGG</source>
        <translation>Krótkoczasowy dźwięk / &amp;EGG</translation>
    </message>
    <message>
        <source>Show or hide the Short Term Audio and EGG Window
Toggle Short Term Audio / EGG</source>
        <translation>Pokazuje lub ukrywa okno krótkoczasowego dźwięku i EGG
Przełącz krótkoczasowy dźwięk / EGG</translation>
    </message>
    <message>
        <source>EGG &amp;History</source>
        <translation>&amp;Historia EGG</translation>
    </message>
    <message>
        <source>Show or hide the EGG History View
Toggle EGG History</source>
        <translation>Pokazuje lub ukrywa widok historii EGG
Przełącz historię EGG</translation>
    </message>
    <message>
        <source>Vi&amp;brato</source>
        <translation>Wi&amp;brato</translation>
    </message>
    <message>
        <source>File / &amp;Marker List</source>
        <translation>Lista plików / z&amp;naczników</translation>
    </message>
    <message>
        <source>Show or hide the Marker List
Marker List</source>
        <translation>Pokazuje lub ukrywa listę znaczników
Lista znaczników</translation>
    </message>
    <message>
        <source>&amp;Vowel Chart</source>
        <translation>Wykres samo&amp;głosek</translation>
    </message>
    <message>
        <source>Show or hide the Vowel Chart
Toggle Vowel Chart</source>
        <translation>Pokazuje lub ukrywa wykres samogłosek
Przełącz wykres samogłosek</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analiza</translation>
    </message>
    <message>
        <source>Fr&amp;equency scale</source>
        <translation>Skala częs&amp;totliwości</translation>
    </message>
    <message>
        <source>Show or hide the frequency scale of the Long-term view
Toggle Frequency Scale</source>
        <translation>Pokazuje lub ukrywa skalę częstotliwości widoku długoczasowego
Przełącz skalę częstotliwości</translation>
    </message>
    <message>
        <source>I&amp;ntensity scale</source>
        <translation>Skala natężen&amp;ia</translation>
    </message>
    <message>
        <source>Show or hide the intensity scale of the Short-term view
Toggle Intensity Scale</source>
        <translation>Pokazuje lub ukrywa skalę natężenia widoku krótkoczasowego
Przełącz skalę natężenia</translation>
    </message>
    <message>
        <source>&amp;Time scale</source>
        <translation>Skala czasu spekt&amp;rogramu</translation>
    </message>
    <message>
        <source>Show or hide the time scale of the Long-term view
Toggle Time Scale</source>
        <translation>Pokazuje lub ukrywa skalę czasu widoku długoczasowego
Przełącz skalę czasu</translation>
    </message>
    <message>
        <source>Timeline ti&amp;me scale</source>
        <translation>Skala czasu &amp;na osi czasu</translation>
    </message>
    <message>
        <source>Show or hide the time scale of the Timeline
Toggle Timeline Time Scale</source>
        <translation>Pokazuje lub ukrywa skalę czasu osi czasu
Przełącz skalę czasu osi czasu</translation>
    </message>
    <message>
        <source>Secondary Time Scales</source>
        <translation>Pomocnicze skale czasu</translation>
    </message>
    <message>
        <source>Show or hide the time scales for Waveform, EGG History, and Vibrato</source>
        <translation>Pokazuje lub ukrywa skale czasu przebiegu fali, historii EGG i wibrata</translation>
    </message>
    <message>
        <source>Show markers on &amp;spectrogram</source>
        <translation>Znaczniki na &amp;spektrogramie</translation>
    </message>
    <message>
        <source>Show or hide the markers in the Long-term view</source>
        <translation>Pokazuje lub ukrywa znaczniki w widoku długoczasowym</translation>
    </message>
    <message>
        <source>Show markers on t&amp;imeline</source>
        <translation>Znaczniki na &amp;osi czasu</translation>
    </message>
    <message>
        <source>Show or hide the markers on the Timeline</source>
        <translation>Pokazuje lub ukrywa znaczniki na osi czasu</translation>
    </message>
    <message>
        <source>Staff lines and &amp;clef</source>
        <translation>&amp;Wyświetlaj linie pięciolinii i klucz</translation>
    </message>
    <message>
        <source>Show or hide the staff lines and the clef
Staff Lines and Clef</source>
        <translation>Pokazuje lub ukrywa linie pięciolinii i klucz
Linie pięciolinii i klucz</translation>
    </message>
    <message>
        <source>Add frequency r&amp;uler</source>
        <translation>Doda&amp;j linię pomocniczą częstotliwości</translation>
    </message>
    <message>
        <source>Add a new ruler (a visual guide to mark a frequency)</source>
        <translation>Dodaje nową linię pomocniczą (wizualny znacznik wybranej częstotliwości)</translation>
    </message>
    <message>
        <source>&amp;Delete all rulers</source>
        <translation>&amp;Usuń wszystkie linie pomocnicze</translation>
    </message>
    <message>
        <source>Delete all frequency rulers</source>
        <translation>Usuwa wszystkie linie pomocnicze częstotliwości</translation>
    </message>
    <message>
        <source>F&amp;ull screen</source>
        <translation>Pełn&amp;y ekran</translation>
    </message>
    <message>
        <source>Show the window on the full screen
Full Screen</source>
        <translation>Pokazuje okno na pełnym ekranie
Pełny ekran</translation>
    </message>
    <message>
        <source>&amp;Reset window layout</source>
        <translation>Przywróć &amp;domyślny układ okien</translation>
    </message>
    <message>
        <source>Restore the default arrangement of the views
Reset Window Layout</source>
        <translation>Przywraca domyślny układ widoków
Przywróć układ okien</translation>
    </message>
    <message>
        <source>&amp;Add filter</source>
        <translation>&amp;Dodaj filtr</translation>
    </message>
    <message>
        <source>Add a frequency filter for the selected range</source>
        <translation>Dodaje filtr częstotliwości dla zaznaczonego zakresu</translation>
    </message>
    <message>
        <source>&amp;Delete all filters</source>
        <translation>&amp;Usuń wszystkie filtry</translation>
    </message>
    <message>
        <source>Delete all frequency filters</source>
        <translation>Usuwa wszystkie filtry częstotliwości</translation>
    </message>
    <message>
        <source>&amp;Filter playback</source>
        <translation>Filtruj &amp;odtwarzanie</translation>
    </message>
    <message>
        <source>Apply the frequency filters to the playback</source>
        <translation>Stosuje filtry częstotliwości przy odtwarzaniu</translation>
    </message>
    <message>
        <source>A&amp;pply filters</source>
        <translation>&amp;Stosuj filtry</translation>
    </message>
    <message>
        <source>Apply the frequency filters to the analysis</source>
        <translation>Stosuje filtry częstotliwości do analizy</translation>
    </message>
    <message>
        <source>&amp;Keep only filtered frequencies (+)</source>
        <translation>&amp;Zachowaj tylko filtrowane częstotliwości (+)</translation>
    </message>
    <message>
        <source>Keep only the frequencies in the filtered ranges and mute everything else</source>
        <translation>Zachowuje tylko częstotliwości w filtrowanych zakresach i wycisza całą resztę</translation>
    </message>
    <message>
        <source>&amp;Mute filtered frequencies (-)</source>
        <translation>&amp;Wycisz filtrowane częstotliwości (-)</translation>
    </message>
    <message>
        <source>Mute the frequencies in the filtered ranges and keep everything else</source>
        <translation>Wycisza częstotliwości w filtrowanych zakresach i zachowuje całą resztę</translation>
    </message>
    <message>
        <source>Create filters from Average Spectrum</source>
        <translation>Utwórz filtry z widma uśrednionego</translation>
    </message>
    <message>
        <source>&amp;Rectangular filter shape</source>
        <translation>Kształt &amp;prostokątny filtrów</translation>
    </message>
    <message>
        <source>Draw the frequency filters as rectangles</source>
        <translation>Rysuje filtry częstotliwości jako prostokąty</translation>
    </message>
    <message>
        <source>F&amp;ormant filter shape</source>
        <translation>Kształt &amp;formantowy filtrów</translation>
    </message>
    <message>
        <source>Draw the frequency filters as formant curves</source>
        <translation>Rysuje filtry częstotliwości jako krzywe formantowe</translation>
    </message>
    <message>
        <source>Show response &amp;curve</source>
        <translation>Pokaż &amp;krzywą odpowiedzi</translation>
    </message>
    <message>
        <source>&amp;Add marker</source>
        <translation>&amp;Dodaj znacznik</translation>
    </message>
    <message>
        <source>Add a marker at the cursor position or for the selection
Add Marker</source>
        <translation>Dodaje znacznik w położeniu kursora lub dla zaznaczenia
Dodaj znacznik</translation>
    </message>
    <message>
        <source>Thumb &amp;up</source>
        <translation>Kciuk w &amp;górę</translation>
    </message>
    <message>
        <source>Rate the current marker as good
Thumb Up</source>
        <translation>Ocenia bieżący znacznik jako dobry
Kciuk w górę</translation>
    </message>
    <message>
        <source>Thumb &amp;down</source>
        <translation>&amp;Kciuk w dół</translation>
    </message>
    <message>
        <source>Rate the current marker as bad
Thumb Down</source>
        <translation>Ocenia bieżący znacznik jako zły
Kciuk w dół</translation>
    </message>
    <message>
        <source>&amp;Previous marker</source>
        <translation>&amp;Poprzedni znacznik</translation>
    </message>
    <message>
        <source>Go to the previous marker
Previous Marker</source>
        <translation>Przechodzi do poprzedniego znacznika
Poprzedni znacznik</translation>
    </message>
    <message>
        <source>&amp;Next marker</source>
        <translation>&amp;Następny znacznik</translation>
    </message>
    <message>
        <source>Go to the next marker
Next Marker</source>
        <translation>Przechodzi do następnego znacznika
Następny znacznik</translation>
    </message>
    <message>
        <source>&amp;Zoom to current marker</source>
        <translation>Powiększ do &amp;bieżącego znacznika</translation>
    </message>
    <message>
        <source>Zoom so that the current marker fills the view</source>
        <translation>Powiększa tak, by bieżący znacznik wypełnił widok</translation>
    </message>
    <message>
        <source>Show a&amp;uto markers</source>
        <translation>Pokaż znaczniki &amp;automatyczne</translation>
    </message>
    <message>
        <source>Show or hide the markers made automatically for each take
Auto Markers</source>
        <translation>Pokazuje lub ukrywa znaczniki tworzone automatycznie dla każdego ujęcia
Znaczniki automatyczne</translation>
    </message>
    <message>
        <source>Show p&amp;oint markers</source>
        <translation>Pokaż znaczniki punk&amp;towe</translation>
    </message>
    <message>
        <source>Show or hide the markers of single points in time
Point Markers</source>
        <translation>Pokazuje lub ukrywa znaczniki pojedynczych punktów w czasie
Znaczniki punktowe</translation>
    </message>
    <message>
        <source>Show &amp;range markers</source>
        <translation>Pokaż znaczniki &amp;zakresów</translation>
    </message>
    <message>
        <source>Show or hide the markers of time ranges
Range Markers</source>
        <translation>Pokazuje lub ukrywa znaczniki zakresów czasu
Znaczniki zakresów</translation>
    </message>
    <message>
        <source>Show a&amp;ll markers</source>
        <translation>Pokaż &amp;wszystkie znaczniki</translation>
    </message>
    <message>
        <source>Show markers of all types
Show all markers</source>
        <translation>Pokazuje znaczniki wszystkich rodzajów
Pokaż wszystkie znaczniki</translation>
    </message>
    <message>
        <source>&amp;Merge markers</source>
        <translation>S&amp;cal znaczniki</translation>
    </message>
    <message>
        <source>Merge the selected markers into one
Merge Markers</source>
        <translation>Scala zaznaczone znaczniki w jeden
Scal znaczniki</translation>
    </message>
    <message>
        <source>&amp;Delete marker</source>
        <translation>&amp;Usuń znacznik</translation>
    </message>
    <message>
        <source>Delete the current marker
Delete Marker</source>
        <translation>Usuwa bieżący znacznik
Usuń znacznik</translation>
    </message>
    <message>
        <source>Uncheck all markers</source>
        <translation>Odznacz wszystkie znaczniki</translation>
    </message>
    <message>
        <source>Uncheck all markers selected for comparison</source>
        <translation>Odznacza wszystkie znaczniki wybrane do porównania</translation>
    </message>
    <message>
        <source>&amp;Import folder structure</source>
        <translation>&amp;Importuj strukturę folderów</translation>
    </message>
    <message>
        <source>Add all media files in a folder and its subfolders to the search index
Import folder</source>
        <translation>Dodaje wszystkie pliki multimedialne z folderu i jego podfolderów do indeksu wyszukiwania
Importuj folder</translation>
    </message>
    <message>
        <source>&amp;Export markers...</source>
        <translation>&amp;Eksportuj znaczniki...</translation>
    </message>
    <message>
        <source>Export the markers to a file
Export Markers</source>
        <translation>Eksportuje znaczniki do pliku
Eksportuj znaczniki</translation>
    </message>
    <message>
        <source>Show &amp;File / Marker List</source>
        <translation>Pokaż &amp;listę plików / znaczników</translation>
    </message>
    <message>
        <source>&amp;Play selected tones</source>
        <translation>&amp;Odtwarzaj wybrane tony</translation>
    </message>
    <message>
        <source>Start playing all tones that have been selected with Ctrl-Click
Start playing selected tones</source>
        <translation>Zaczyna odtwarzać wszystkie tony wybrane kliknięciem z klawiszem Ctrl
Odtwarzaj wybrane tony</translation>
    </message>
    <message>
        <source>&amp;Stop playing tones</source>
        <translation>&amp;Zatrzymaj odtwarzanie tonów</translation>
    </message>
    <message>
        <source>Stop playing tones
Stop playing tones</source>
        <translation>Zatrzymuje odtwarzanie tonów
Zatrzymaj odtwarzanie tonów</translation>
    </message>
    <message>
        <source>&amp;Deselect all tones</source>
        <translation>O&amp;dznacz wszystkie tony</translation>
    </message>
    <message>
        <source>Deselect all tones on the piano keyboard and on the overtone sliders.
Deselect all tones.</source>
        <translation>Odznacza wszystkie tony na klawiaturze fortepianu i na suwakach alikwotów.
Odznacz wszystkie tony.</translation>
    </message>
    <message>
        <source>Show &amp;overtone sliders</source>
        <translation>Pokaż suwaki &amp;alikwotów</translation>
    </message>
    <message>
        <source>Show or hide the overtone sliders
Show Sliders</source>
        <translation>Pokazuje lub ukrywa suwaki alikwotów
Pokaż suwaki</translation>
    </message>
    <message>
        <source>&amp;Fix overtone sliders on screen</source>
        <translation>Przypnij suwaki alikwotów do &amp;ekranu</translation>
    </message>
    <message>
        <source>Fix sliders on screen. If this is not checked, sliders are fixed to a specific time of the recording
Fix Sliders on Screen</source>
        <translation>Przypina suwaki do ekranu. Gdy ta opcja nie jest zaznaczona, suwaki są przypięte do określonego miejsca nagrania
Przypnij suwaki do ekranu</translation>
    </message>
    <message>
        <source>&amp;Transcription tool</source>
        <translation>Narzędzie &amp;transkrypcji</translation>
    </message>
    <message>
        <source>Draw note sliders with the transcription pencil
Transcription Tool</source>
        <translation>Rysuje suwaki nut ołówkiem do transkrypcji
Narzędzie transkrypcji</translation>
    </message>
    <message>
        <source>&amp;Insert note slider</source>
        <translation>Wstaw suwak &amp;nuty</translation>
    </message>
    <message>
        <source>Insert a note slider at the cursor position
Insert Note Slider</source>
        <translation>Wstawia suwak nuty w położeniu kursora
Wstaw suwak nuty</translation>
    </message>
    <message>
        <source>De&amp;lete note slider</source>
        <translation>&amp;Usuń suwak nuty</translation>
    </message>
    <message>
        <source>Delete the selected note slider
Delete Note Slider</source>
        <translation>Usuwa wybrany suwak nuty
Usuń suwak nuty</translation>
    </message>
    <message>
        <source>Space sliders &amp;evenly</source>
        <translation>Rozmieść suwaki &amp;równomiernie</translation>
    </message>
    <message>
        <source>Space the note sliders evenly across the selection
Space Sliders Evenly</source>
        <translation>Rozmieszcza suwaki nut równomiernie w obrębie zaznaczenia
Rozmieść suwaki równomiernie</translation>
    </message>
    <message>
        <source>So&amp;rt sliders</source>
        <translation>&amp;Sortuj suwaki</translation>
    </message>
    <message>
        <source>Sort the note sliders by ascending pitch</source>
        <translation>Sortuje suwaki nut rosnąco według wysokości dźwięku</translation>
    </message>
    <message>
        <source>Swap &amp;undertone with fundamental</source>
        <translation>Zamień &amp;podton z tonem podstawowym</translation>
    </message>
    <message>
        <source>If the slider has undertones, change the slider so that the lowest undertone becomes the new fundamental</source>
        <translation>Jeśli suwak ma podtony, zmienia go tak, że najniższy podton staje się nowym tonem podstawowym</translation>
    </message>
    <message>
        <source>Lo&amp;ad slider layout...</source>
        <translation>&amp;Wczytaj układ suwaków...</translation>
    </message>
    <message>
        <source>Load a layout of overtone sliders from a file
Load Slider Layout</source>
        <translation>Wczytuje układ suwaków alikwotów z pliku
Wczytaj układ suwaków</translation>
    </message>
    <message>
        <source>Sa&amp;ve slider layout...</source>
        <translation>Zapisz u&amp;kład suwaków...</translation>
    </message>
    <message>
        <source>Save the layout of the overtone sliders to a file
Save Slider Layout</source>
        <translation>Zapisuje układ suwaków alikwotów do pliku
Zapisz układ suwaków</translation>
    </message>
    <message>
        <source>Export note sliders as &amp;MIDI...</source>
        <translation>Eksportuj suwaki nut jako &amp;MIDI...</translation>
    </message>
    <message>
        <source>Save the note sliders as a MIDI file</source>
        <translation>Zapisuje suwaki nut jako plik MIDI</translation>
    </message>
    <message>
        <source>Rewind to s&amp;tart</source>
        <translation>Przewiń do &amp;początku</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the recording
Rewind to Start</source>
        <translation>Przesuwa kursor na początek nagrania
Przewiń do początku</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>O&amp;dtwarzaj</translation>
    </message>
    <message>
        <source>Play the recording from the cursor or the selection
Play</source>
        <translation>Odtwarza nagranie od kursora lub zaznaczenie
Odtwarzaj</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop recording and playback
Stop</source>
        <translation>Zatrzymuje nagrywanie i odtwarzanie
Zatrzymaj</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Nagrywaj</translation>
    </message>
    <message>
        <source>Start recording and analyzing
Record</source>
        <translation>Zaczyna nagrywanie i analizę
Nagrywaj</translation>
    </message>
    <message>
        <source>Forward to &amp;end</source>
        <translation>Przewiń do &amp;końca</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the recording
Forward to End</source>
        <translation>Przesuwa kursor na koniec nagrania
Przewiń do końca</translation>
    </message>
    <message>
        <source>&amp;Loop selection</source>
        <translation>Zapęt&amp;l zaznaczenie</translation>
    </message>
    <message>
        <source>Play the selection again and again
Loop Selection</source>
        <translation>Odtwarza zaznaczenie raz za razem
Zapętl zaznaczenie</translation>
    </message>
    <message>
        <source>Repla&amp;y last take</source>
        <translation>Odtwórz ostatnie &amp;ujęcie</translation>
    </message>
    <message>
        <source>Replay the last recorded segment</source>
        <translation>Odtwarza ostatnio nagrany fragment</translation>
    </message>
    <message>
        <source>Save &amp;profile...</source>
        <translation>Zapisz p&amp;rofil...</translation>
    </message>
    <message>
        <source>Save the current settings as a profile</source>
        <translation>Zapisuje bieżące ustawienia jako profil</translation>
    </message>
    <message>
        <source>&amp;Manage profiles...</source>
        <translation>Zarządzaj profil&amp;ami...</translation>
    </message>
    <message>
        <source>Rename, delete, import and export profiles</source>
        <translation>Zmiana nazwy, usuwanie, import i eksport profili</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>Change the settings of the program
Options</source>
        <translation>Zmienia ustawienia programu
Opcje</translation>
    </message>
    <message>
        <source>Tile &amp;horizontally</source>
        <translation>Ułóż &amp;poziomo</translation>
    </message>
    <message>
        <source>Arrange the windows one above the other
Tile Horizontally</source>
        <translation>Układa okna jedno nad drugim
Ułóż poziomo</translation>
    </message>
    <message>
        <source>Tile &amp;vertically</source>
        <translation>Ułóż p&amp;ionowo</translation>
    </message>
    <message>
        <source>Arrange the windows side by side
Tile Vertically</source>
        <translation>Układa okna obok siebie
Ułóż pionowo</translation>
    </message>
    <message>
        <source>&amp;Maximize current window</source>
        <translation>&amp;Maksymalizuj bieżące okno</translation>
    </message>
    <message>
        <source>Turn off tiling and maximize the current window
No Tiling</source>
        <translation>Wyłącza układanie i maksymalizuje bieżące okno
Bez układania</translation>
    </message>
    <message>
        <source>Move tab to &amp;other pane</source>
        <translation>Przenieś kartę do &amp;drugiego panelu</translation>
    </message>
    <message>
        <source>&amp;Store contents in second window</source>
        <translation>&amp;Zachowaj zawartość w drugim oknie</translation>
    </message>
    <message>
        <source>Create new window for current selection to compare different sections of the same file
New window of current selection</source>
        <translation>Tworzy nowe okno z bieżącym zaznaczeniem, aby porównać różne fragmenty tego samego pliku
Nowe okno z bieżącym zaznaczeniem</translation>
    </message>
    <message>
        <source>&amp;Close all</source>
        <translation>Zamknij &amp;wszystkie</translation>
    </message>
    <message>
        <source>Close all files
Close all files</source>
        <translation>Zamyka wszystkie pliki
Zamknij wszystkie pliki</translation>
    </message>
    <message>
        <source>Close all &amp;but active</source>
        <translation>Zamknij wszystkie &amp;oprócz aktywnego</translation>
    </message>
    <message>
        <source>Close all files except the active one
Close all but active</source>
        <translation>Zamyka wszystkie pliki oprócz aktywnego
Zamknij wszystkie oprócz aktywnego</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>Wyświetla tematy pomocy
Tematy pomocy</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>&amp;Szybki start</translation>
    </message>
    <message>
        <source>Show the quick start guide
Quick Start</source>
        <translation>Pokazuje przewodnik szybkiego startu
Szybki start</translation>
    </message>
    <message>
        <source>Select &amp;Window Layout</source>
        <translation>Wybierz &amp;układ okien</translation>
    </message>
    <message>
        <source>Switch between the Modern and Classic Quennel Window Layouts.</source>
        <translation>Przełącza między układem okien Modern i Classic Quennel.</translation>
    </message>
    <message>
        <source>Edit Translation</source>
        <translation>Edytuj tłumaczenie</translation>
    </message>
    <message>
        <source>Reload Translation</source>
        <translation>Wczytaj ponownie tłumaczenie</translation>
    </message>
    <message>
        <source>Open sa&amp;mple files</source>
        <translation>Otwórz &amp;przykładowe pliki</translation>
    </message>
    <message>
        <source>Open the folder with the sample recordings</source>
        <translation>Otwiera folder z przykładowymi nagraniami</translation>
    </message>
    <message>
        <source>Send support &amp;request...</source>
        <translation>Wyślij &amp;zgłoszenie do pomocy technicznej...</translation>
    </message>
    <message>
        <source>Send an email to Talvik Software with the logfiles of the latest program run attached
Send support request</source>
        <translation>Wysyła do Talvik Software wiadomość e-mail z dołączonymi plikami dziennika ostatniego uruchomienia programu
Wyślij zgłoszenie do pomocy technicznej</translation>
    </message>
    <message>
        <source>Technical &amp;Support Website</source>
        <translation>&amp;Witryna pomocy technicznej</translation>
    </message>
    <message>
        <source>Visit our website for technical support.</source>
        <translation>Odwiedź naszą witrynę pomocy technicznej.</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Sprawdź &amp;aktualizacje</translation>
    </message>
    <message>
        <source>Check if a new version is available
Check new version</source>
        <translation>Sprawdza, czy jest dostępna nowa wersja
Sprawdź nową wersję</translation>
    </message>
    <message>
        <source>&amp;About Sonvela</source>
        <translation>&amp;O programie Sonvela</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Wyświetla informacje o programie, numer wersji i prawa autorskie
O programie</translation>
    </message>
    <message>
        <source>Snap to music notes</source>
        <translation>Przyciągaj do nut</translation>
    </message>
    <message>
        <source>Snap to the frequencies of the keys on the piano.</source>
        <translation>Przyciąga do częstotliwości klawiszy fortepianu.</translation>
    </message>
    <message>
        <source>Snap to spectral peaks</source>
        <translation>Przyciągaj do szczytów widma</translation>
    </message>
    <message>
        <source>Snap to the nearest peak in the spectrum of the actual recording.</source>
        <translation>Przyciąga do najbliższego szczytu w widmie bieżącego nagrania.</translation>
    </message>
    <message>
        <source>Show spectro&amp;gram</source>
        <translation>Pokaż spektro&amp;gram</translation>
    </message>
    <message>
        <source>Show or hide the spectrogram
Spectrogram</source>
        <translation>Pokazuje lub ukrywa spektrogram
Spektrogram</translation>
    </message>
    <message>
        <source>Show pitc&amp;h</source>
        <translation>Pokaż wy&amp;sokość dźwięku</translation>
    </message>
    <message>
        <source>Show or hide the pitch track
Pitch</source>
        <translation>Pokazuje lub ukrywa przebieg wysokości dźwięku
Wysokość dźwięku</translation>
    </message>
    <message>
        <source>Show spectrum</source>
        <translation>Pokaż widmo</translation>
    </message>
    <message>
        <source>Show or hide the spectrum</source>
        <translation>Pokazuje lub ukrywa widmo</translation>
    </message>
    <message>
        <source>Show average spectrum</source>
        <translation>Pokaż widmo uśrednione</translation>
    </message>
    <message>
        <source>Show or hide the average spectrum of the selection</source>
        <translation>Pokazuje lub ukrywa widmo uśrednione zaznaczenia</translation>
    </message>
    <message>
        <source>Show pitch</source>
        <translation>Pokaż wysokość dźwięku</translation>
    </message>
    <message>
        <source>Show or hide the pitch marker on the spectrum</source>
        <translation>Pokazuje lub ukrywa znacznik wysokości dźwięku na widmie</translation>
    </message>
    <message>
        <source>Linear frequency scale</source>
        <translation>Liniowa skala częstotliwości</translation>
    </message>
    <message>
        <source>Show the frequency axis on a linear scale
Linear Scale</source>
        <translation>Pokazuje oś częstotliwości w skali liniowej
Skala liniowa</translation>
    </message>
    <message>
        <source>Logarithmic frequency scale</source>
        <translation>Logarytmiczna skala częstotliwości</translation>
    </message>
    <message>
        <source>Show the frequency axis on a logarithmic scale
Logarithmic Scale</source>
        <translation>Pokazuje oś częstotliwości w skali logarytmicznej
Skala logarytmiczna</translation>
    </message>
    <message>
        <source>Vertical spectrum</source>
        <translation>Widmo pionowe</translation>
    </message>
    <message>
        <source>Draw the spectrum with frequencies going up
Vertical Spectrum</source>
        <translation>Rysuje widmo z częstotliwościami rosnącymi w górę
Widmo pionowe</translation>
    </message>
    <message>
        <source>Horizontal spectrum</source>
        <translation>Widmo poziome</translation>
    </message>
    <message>
        <source>Draw the spectrum with frequencies going to the right
Horizontal Spectrum</source>
        <translation>Rysuje widmo z częstotliwościami rosnącymi w prawo
Widmo poziome</translation>
    </message>
    <message>
        <source>Vertical spectrogram</source>
        <translation>Spektrogram pionowy</translation>
    </message>
    <message>
        <source>Draw the spectrogram with frequencies going up
Vertical Spectrogram</source>
        <translation>Rysuje spektrogram z częstotliwościami rosnącymi w górę
Spektrogram pionowy</translation>
    </message>
    <message>
        <source>Horizontal spectrogram</source>
        <translation>Spektrogram poziomy</translation>
    </message>
    <message>
        <source>Draw the spectrogram with frequencies going to the right
Horizontal Spectrogram</source>
        <translation>Rysuje spektrogram z częstotliwościami rosnącymi w prawo
Spektrogram poziomy</translation>
    </message>
    <message>
        <source>Show note names</source>
        <translation>Pokaż nazwy nut</translation>
    </message>
    <message>
        <source>Label the sliders with note names
Show Note Names</source>
        <translation>Opisuje suwaki nazwami nut
Pokaż nazwy nut</translation>
    </message>
    <message>
        <source>Show frequencies</source>
        <translation>Pokaż częstotliwości</translation>
    </message>
    <message>
        <source>Label the sliders with frequencies
Show Frequencies</source>
        <translation>Opisuje suwaki częstotliwościami
Pokaż częstotliwości</translation>
    </message>
    <message>
        <source>Use sharps</source>
        <translation>Używaj krzyżyków</translation>
    </message>
    <message>
        <source>Name notes with sharps instead of flats
Use Sharps</source>
        <translation>Nazywa nuty z krzyżykami zamiast bemoli
Używaj krzyżyków</translation>
    </message>
    <message>
        <source>Transparent sliders</source>
        <translation>Przezroczyste suwaki</translation>
    </message>
    <message>
        <source>Draw the overtone sliders transparently
Transparent Sliders</source>
        <translation>Rysuje suwaki alikwotów jako przezroczyste
Przezroczyste suwaki</translation>
    </message>
    <message>
        <source>Show tempered lines</source>
        <translation>Pokaż linie stroju temperowanego</translation>
    </message>
    <message>
        <source>Draw the lines of the tempered scale
Tempered Lines</source>
        <translation>Rysuje linie dźwięków stroju równomiernie temperowanego
Linie stroju temperowanego</translation>
    </message>
    <message>
        <source>Toggle Short-term view</source>
        <translation>Przełącz widok krótkoczasowy</translation>
    </message>
    <message>
        <source>Show or hide the Short-term view, which contains the Spectrum.
Toggle Short-term view</source>
        <translation>Pokazuje lub ukrywa widok krótkoczasowy, który zawiera widmo.
Przełącz widok krótkoczasowy</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Monochrome Area</source>
        <translation>Obszar jednobarwny</translation>
    </message>
    <message>
        <source>Colored Area</source>
        <translation>Obszar kolorowy</translation>
    </message>
    <message>
        <source>Stacked Colors</source>
        <translation>Kolory warstwowe</translation>
    </message>
    <message>
        <source>Toggle Slider Snapping</source>
        <translation>Przełącz przyciąganie suwaków</translation>
    </message>
    <message>
        <source>If set, sliders can only be moved to the nearest spectral peak or piano note. Click on the arrow to choose the snap target.
Toggle Slider Snapping</source>
        <translation>Po włączeniu suwaki można przesuwać tylko do najbliższego szczytu widma lub nuty fortepianu. Kliknij strzałkę, aby wybrać cel przyciągania.
Przełącz przyciąganie suwaków</translation>
    </message>
    <message>
        <source>Toggle Long-term view</source>
        <translation>Przełącz widok długoczasowy</translation>
    </message>
    <message>
        <source>Show or hide the Long-term view, which contains the Spectrogram.
Toggle Long-term view</source>
        <translation>Pokazuje lub ukrywa widok długoczasowy, który zawiera spektrogram.
Przełącz widok długoczasowy</translation>
    </message>
    <message>
        <source>Create a new horizontal tab group</source>
        <translation>Utwórz nową poziomą grupę kart</translation>
    </message>
    <message>
        <source>Create a new vertical tab group</source>
        <translation>Utwórz nową pionową grupę kart</translation>
    </message>
    <message>
        <source>Add and edit marker...</source>
        <translation>Dodaj i edytuj znacznik...</translation>
    </message>
    <message>
        <source>Add a marker and edit its description
Add and Edit Marker</source>
        <translation>Dodaje znacznik i pozwala edytować jego opis
Dodaj i edytuj znacznik</translation>
    </message>
    <message>
        <source>Search markers</source>
        <translation>Szukaj znaczników</translation>
    </message>
    <message>
        <source>Search the markers of the indexed files
Search Markers</source>
        <translation>Przeszukuje znaczniki zindeksowanych plików
Szukaj znaczników</translation>
    </message>
    <message>
        <source>Zoom in on current view</source>
        <translation>Powiększ bieżący widok</translation>
    </message>
    <message>
        <source>Zoom in on the view under the mouse
Zoom In Current</source>
        <translation>Powiększa widok pod kursorem myszy
Powiększ bieżący</translation>
    </message>
    <message>
        <source>Zoom out on current view</source>
        <translation>Pomniejsz bieżący widok</translation>
    </message>
    <message>
        <source>Zoom out on the view under the mouse
Zoom Out Current</source>
        <translation>Pomniejsza widok pod kursorem myszy
Pomniejsz bieżący</translation>
    </message>
    <message>
        <source>Audio Options</source>
        <translation>Opcje dźwięku</translation>
    </message>
    <message>
        <source>Device Options</source>
        <translation>Opcje urządzeń</translation>
    </message>
    <message>
        <source>Open the Device Options Dialog</source>
        <translation>Otwiera okno opcji urządzeń</translation>
    </message>
    <message>
        <source>Analyzer Options</source>
        <translation>Opcje analizatora</translation>
    </message>
    <message>
        <source>Analyzer View Options</source>
        <translation>Opcje widoku analizy</translation>
    </message>
    <message>
        <source>Colormap Options</source>
        <translation>Opcje mapy kolorów</translation>
    </message>
    <message>
        <source>Scale Options</source>
        <translation>Opcje skali</translation>
    </message>
    <message>
        <source>Slider Options</source>
        <translation>Opcje suwaków</translation>
    </message>
    <message>
        <source>Reinsert silence</source>
        <translation>Wstaw ponownie ciszę</translation>
    </message>
    <message>
        <source>Center on reticule</source>
        <translation>Wyśrodkuj na celowniku</translation>
    </message>
    <message>
        <source>Toggle language</source>
        <translation>Przełącz język</translation>
    </message>
    <message>
        <source>Switch the interface language
Toggle Language</source>
        <translation>Przełącza język interfejsu
Przełącz język</translation>
    </message>
    <message>
        <source>Save data point</source>
        <translation>Zapisz punkt danych</translation>
    </message>
    <message>
        <source>Save the analysis values at the cursor</source>
        <translation>Zapisuje wartości analizy w położeniu kursora</translation>
    </message>
    <message>
        <source>Insert range marker</source>
        <translation>Wstaw znacznik zakresu</translation>
    </message>
    <message>
        <source>Search marker</source>
        <translation>Szukaj znacznika</translation>
    </message>
    <message>
        <source>Search marker
Search marker</source>
        <translation>Szukaj znacznika
Szukaj znacznika</translation>
    </message>
    <message>
        <source>Edit current marker...</source>
        <translation>Edytuj bieżący znacznik...</translation>
    </message>
    <message>
        <source>Edit the description of the current marker</source>
        <translation>Edytuje opis bieżącego znacznika</translation>
    </message>
    <message>
        <source>Edit file description...</source>
        <translation>Edytuj opis pliku...</translation>
    </message>
    <message>
        <source>Zoom to previous marker</source>
        <translation>Powiększ do poprzedniego znacznika</translation>
    </message>
    <message>
        <source>Go to the previous marker and zoom to it
Zoom to Previous Marker</source>
        <translation>Przechodzi do poprzedniego znacznika i powiększa go
Powiększ do poprzedniego znacznika</translation>
    </message>
    <message>
        <source>Zoom to next marker</source>
        <translation>Powiększ do następnego znacznika</translation>
    </message>
    <message>
        <source>Go to the next marker and zoom to it
Zoom to Next Marker</source>
        <translation>Przechodzi do następnego znacznika i powiększa go
Powiększ do następnego znacznika</translation>
    </message>
    <message>
        <source>Activate Marker 1</source>
        <translation>Aktywuj znacznik 1</translation>
    </message>
    <message>
        <source>Activate Marker 2</source>
        <translation>Aktywuj znacznik 2</translation>
    </message>
    <message>
        <source>Activate Marker 3</source>
        <translation>Aktywuj znacznik 3</translation>
    </message>
    <message>
        <source>Activate Marker 4</source>
        <translation>Aktywuj znacznik 4</translation>
    </message>
    <message>
        <source>Activate Marker 5</source>
        <translation>Aktywuj znacznik 5</translation>
    </message>
    <message>
        <source>Activate Marker 6</source>
        <translation>Aktywuj znacznik 6</translation>
    </message>
    <message>
        <source>Activate Marker 7</source>
        <translation>Aktywuj znacznik 7</translation>
    </message>
    <message>
        <source>Activate Marker 8</source>
        <translation>Aktywuj znacznik 8</translation>
    </message>
    <message>
        <source>Activate Marker 9</source>
        <translation>Aktywuj znacznik 9</translation>
    </message>
    <message>
        <source>Activate Marker 10</source>
        <translation>Aktywuj znacznik 10</translation>
    </message>
    <message>
        <source>Rewind one page</source>
        <translation>Przewiń o stronę wstecz</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Przewiń wstecz</translation>
    </message>
    <message>
        <source>Rewind
Rewind</source>
        <translation>Przewiń wstecz
Przewiń wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Przewiń do przodu</translation>
    </message>
    <message>
        <source>Forward
Forward</source>
        <translation>Przewiń do przodu
Przewiń do przodu</translation>
    </message>
    <message>
        <source>Forward one page</source>
        <translation>Przewiń o stronę do przodu</translation>
    </message>
    <message>
        <source>Rewind to start of file</source>
        <translation>Przewiń do początku pliku</translation>
    </message>
    <message>
        <source>Move the cursor to the start of the file
Rewind to Start of File</source>
        <translation>Przesuwa kursor na początek pliku
Przewiń do początku pliku</translation>
    </message>
    <message>
        <source>Forward to end of file</source>
        <translation>Przewiń do końca pliku</translation>
    </message>
    <message>
        <source>Move the cursor to the end of the file
Forward to End of File</source>
        <translation>Przesuwa kursor na koniec pliku
Przewiń do końca pliku</translation>
    </message>
    <message>
        <source>Increase input volume</source>
        <translation>Zwiększ głośność wejścia</translation>
    </message>
    <message>
        <source>Decrease input volume</source>
        <translation>Zmniejsz głośność wejścia</translation>
    </message>
    <message>
        <source>Increase output volume</source>
        <translation>Zwiększ głośność wyjścia</translation>
    </message>
    <message>
        <source>Decrease output volume</source>
        <translation>Zmniejsz głośność wyjścia</translation>
    </message>
    <message>
        <source>Toggle Normalize Spectrum</source>
        <translation>Przełącz normalizację widma</translation>
    </message>
    <message>
        <source>Toggle between normalized and unnormalized spectrum display
Normalize Spectrum</source>
        <translation>Przełącza między widmem znormalizowanym a nieznormalizowanym
Normalizuj widmo</translation>
    </message>
    <message>
        <source>Display Analyzer Off</source>
        <translation>Wyłącz wyświetlanie analizy</translation>
    </message>
    <message>
        <source>Show only spectrogram</source>
        <translation>Pokaż tylko spektrogram</translation>
    </message>
    <message>
        <source>Show the Long-term view only
Show Only Spectrogram</source>
        <translation>Pokazuje tylko widok długoczasowy
Pokaż tylko spektrogram</translation>
    </message>
    <message>
        <source>Show only spectrum</source>
        <translation>Pokaż tylko widmo</translation>
    </message>
    <message>
        <source>Show the Short-term view only
Show Only Spectrum</source>
        <translation>Pokazuje tylko widok krótkoczasowy
Pokaż tylko widmo</translation>
    </message>
    <message>
        <source>Display Show Spectrogram Spectrum</source>
        <translation>Pokaż spektrogram i widmo</translation>
    </message>
    <message>
        <source>SelectProfile00</source>
        <translation>Wybierz profil 00</translation>
    </message>
    <message>
        <source>SelectProfile01</source>
        <translation>Wybierz profil 01</translation>
    </message>
    <message>
        <source>SelectProfile02</source>
        <translation>Wybierz profil 02</translation>
    </message>
    <message>
        <source>SelectProfile03</source>
        <translation>Wybierz profil 03</translation>
    </message>
    <message>
        <source>SelectProfile04</source>
        <translation>Wybierz profil 04</translation>
    </message>
    <message>
        <source>SelectProfile05</source>
        <translation>Wybierz profil 05</translation>
    </message>
    <message>
        <source>SelectProfile06</source>
        <translation>Wybierz profil 06</translation>
    </message>
    <message>
        <source>SelectProfile07</source>
        <translation>Wybierz profil 07</translation>
    </message>
    <message>
        <source>SelectProfile08</source>
        <translation>Wybierz profil 08</translation>
    </message>
    <message>
        <source>SelectProfile09</source>
        <translation>Wybierz profil 09</translation>
    </message>
    <message>
        <source>SelectProfile10</source>
        <translation>Wybierz profil 10</translation>
    </message>
    <message>
        <source>SelectProfile11</source>
        <translation>Wybierz profil 11</translation>
    </message>
    <message>
        <source>SelectProfile12</source>
        <translation>Wybierz profil 12</translation>
    </message>
    <message>
        <source>SelectProfile13</source>
        <translation>Wybierz profil 13</translation>
    </message>
    <message>
        <source>SelectProfile14</source>
        <translation>Wybierz profil 14</translation>
    </message>
    <message>
        <source>SelectProfile15</source>
        <translation>Wybierz profil 15</translation>
    </message>
    <message>
        <source>SelectProfile16</source>
        <translation>Wybierz profil 16</translation>
    </message>
    <message>
        <source>SelectProfile17</source>
        <translation>Wybierz profil 17</translation>
    </message>
    <message>
        <source>SelectProfile18</source>
        <translation>Wybierz profil 18</translation>
    </message>
    <message>
        <source>SelectProfile19</source>
        <translation>Wybierz profil 19</translation>
    </message>
    <message>
        <source>SelectProfile20</source>
        <translation>Wybierz profil 20</translation>
    </message>
    <message>
        <source>SelectProfile21</source>
        <translation>Wybierz profil 21</translation>
    </message>
    <message>
        <source>SelectProfile22</source>
        <translation>Wybierz profil 22</translation>
    </message>
    <message>
        <source>SelectProfile23</source>
        <translation>Wybierz profil 23</translation>
    </message>
    <message>
        <source>SelectProfile24</source>
        <translation>Wybierz profil 24</translation>
    </message>
    <message>
        <source>SelectProfile25</source>
        <translation>Wybierz profil 25</translation>
    </message>
    <message>
        <source>SelectProfile26</source>
        <translation>Wybierz profil 26</translation>
    </message>
    <message>
        <source>SelectProfile27</source>
        <translation>Wybierz profil 27</translation>
    </message>
    <message>
        <source>SelectProfile28</source>
        <translation>Wybierz profil 28</translation>
    </message>
    <message>
        <source>SelectProfile29</source>
        <translation>Wybierz profil 29</translation>
    </message>
    <message>
        <source>SelectProfile30</source>
        <translation>Wybierz profil 30</translation>
    </message>
    <message>
        <source>SelectProfile31</source>
        <translation>Wybierz profil 31</translation>
    </message>
    <message>
        <source>SelectProfile32</source>
        <translation>Wybierz profil 32</translation>
    </message>
    <message>
        <source>SelectProfile33</source>
        <translation>Wybierz profil 33</translation>
    </message>
    <message>
        <source>SelectProfile34</source>
        <translation>Wybierz profil 34</translation>
    </message>
    <message>
        <source>SelectProfile35</source>
        <translation>Wybierz profil 35</translation>
    </message>
    <message>
        <source>SelectProfile36</source>
        <translation>Wybierz profil 36</translation>
    </message>
    <message>
        <source>SelectProfile37</source>
        <translation>Wybierz profil 37</translation>
    </message>
    <message>
        <source>SelectProfile38</source>
        <translation>Wybierz profil 38</translation>
    </message>
    <message>
        <source>SelectProfile39</source>
        <translation>Wybierz profil 39</translation>
    </message>
    <message>
        <source>SelectProfile40</source>
        <translation>Wybierz profil 40</translation>
    </message>
    <message>
        <source>SelectProfile41</source>
        <translation>Wybierz profil 41</translation>
    </message>
    <message>
        <source>SelectProfile42</source>
        <translation>Wybierz profil 42</translation>
    </message>
    <message>
        <source>Use video</source>
        <translation>Użyj wideo</translation>
    </message>
    <message>
        <source>Record video from the camera together with the sound
Use Video</source>
        <translation>Nagrywa obraz z kamery razem z dźwiękiem
Użyj wideo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwarzaj</translation>
    </message>
    <message>
        <source>Start sound generator playback.</source>
        <translation>Rozpoczyna odtwarzanie generatora tonów.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop sound generator playback.</source>
        <translation>Zatrzymuje odtwarzanie generatora tonów.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Record the sound generator output into a new file.</source>
        <translation>Nagrywa dźwięk generatora do nowego pliku.</translation>
    </message>
    <message>
        <source>Add vowel nodes</source>
        <translation>Dodaj węzły samogłosek</translation>
    </message>
    <message>
        <source>Add vowel nodes
Add vowel nodes</source>
        <translation>Dodaj węzły samogłosek
Dodaj węzły samogłosek</translation>
    </message>
    <message>
        <source>Delete vowel node</source>
        <translation>Usuń węzeł samogłoski</translation>
    </message>
    <message>
        <source>Delete vowel node
Delete vowel node</source>
        <translation>Usuń węzeł samogłoski
Usuń węzeł samogłoski</translation>
    </message>
    <message>
        <source>Normalize Spectrum</source>
        <translation>Normalizuj widmo</translation>
    </message>
    <message>
        <source>Normalize spectrum to the loudest intensity</source>
        <translation>Normalizuje widmo do najgłośniejszego natężenia</translation>
    </message>
    <message>
        <source>Pitch information</source>
        <translation>Informacje o wysokości dźwięku</translation>
    </message>
    <message>
        <source>Cursor information</source>
        <translation>Informacje o kursorze</translation>
    </message>
    <message>
        <source>Note name</source>
        <translation>Nazwa nuty</translation>
    </message>
    <message>
        <source>Show the note name of the current pitch</source>
        <translation>Pokazuje nazwę nuty bieżącej wysokości dźwięku</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Show the frequency of the current pitch</source>
        <translation>Pokazuje częstotliwość bieżącej wysokości dźwięku</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Natężenie</translation>
    </message>
    <message>
        <source>Show the intensity in dB at the cursor position</source>
        <translation>Pokazuje natężenie w dB w położeniu kursora</translation>
    </message>
    <message>
        <source>Repeat in all octaves</source>
        <translation>Powtarzaj we wszystkich oktawach</translation>
    </message>
    <message>
        <source>Show the fundamental ranges in every octave
Repeat in All Octaves</source>
        <translation>Pokazuje zakresy częstotliwości podstawowej w każdej oktawie
Powtarzaj we wszystkich oktawach</translation>
    </message>
    <message>
        <source>Edit fundamental ranges...</source>
        <translation>Edytuj zakresy częstotliwości podstawowej...</translation>
    </message>
    <message>
        <source>Edit the fundamental ranges of the staff view
Edit Fundamental Ranges</source>
        <translation>Edytuje zakresy częstotliwości podstawowej na pięciolinii
Edytuj zakresy częstotliwości podstawowej</translation>
    </message>
    <message>
        <source>hide Staff view</source>
        <translation>Ukryj pięciolinię</translation>
    </message>
    <message>
        <source>Vertical scale text</source>
        <translation>Pionowy tekst skali</translation>
    </message>
    <message>
        <source>Write the labels of the scale vertically
Vertical Scale Text</source>
        <translation>Zapisuje opisy skali pionowo
Pionowy tekst skali</translation>
    </message>
    <message>
        <source>Select time range of this slider</source>
        <translation>Zaznacz zakres czasu tego suwaka</translation>
    </message>
    <message>
        <source>Select the time range that this note slider covers</source>
        <translation>Zaznacza zakres czasu, który obejmuje ten suwak nuty</translation>
    </message>
    <message>
        <source>Delete this note slider</source>
        <translation>Usuń ten suwak nuty</translation>
    </message>
    <message>
        <source>Delete this note slider
Delete this note slider</source>
        <translation>Usuń ten suwak nuty
Usuń ten suwak nuty</translation>
    </message>
    <message>
        <source>Lock label format</source>
        <translation>Zablokuj format opisu</translation>
    </message>
    <message>
        <source>Insert new ruler here</source>
        <translation>Wstaw tutaj nową linię pomocniczą</translation>
    </message>
    <message>
        <source>Insert a new ruler line at this frequency
Insert new ruler</source>
        <translation>Wstawia nową linię pomocniczą przy tej częstotliwości
Wstaw nową linię pomocniczą</translation>
    </message>
    <message>
        <source>Delete this ruler</source>
        <translation>Usuń tę linię pomocniczą</translation>
    </message>
    <message>
        <source>Delete this ruler
Delete ruler</source>
        <translation>Usuń tę linię pomocniczą
Usuń linię pomocniczą</translation>
    </message>
    <message>
        <source>Show resonance matrix</source>
        <translation>Pokaż macierz rezonansów</translation>
    </message>
    <message>
        <source>Show the matrix of vowel resonances</source>
        <translation>Pokazuje macierz rezonansów samogłosek</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>Pokaż samogłoski harmoniczne</translation>
    </message>
    <message>
        <source>Show the vowels that the harmonics of the voice can form</source>
        <translation>Pokazuje samogłoski, które mogą tworzyć harmoniczne głosu</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarytmiczny</translation>
    </message>
    <message>
        <source>Draw the vowel chart on logarithmic axes</source>
        <translation>Rysuje wykres samogłosek na osiach logarytmicznych</translation>
    </message>
    <message>
        <source>Play vowels</source>
        <translation>Odtwarzaj samogłoski</translation>
    </message>
    <message>
        <source>Play the vowel under the mouse</source>
        <translation>Odtwarza samogłoskę pod kursorem myszy</translation>
    </message>
    <message>
        <source>Control rulers</source>
        <translation>Steruj liniami pomocniczymi</translation>
    </message>
    <message>
        <source>Move the frequency rulers with the vowel chart</source>
        <translation>Przesuwa linie pomocnicze częstotliwości razem z wykresem samogłosek</translation>
    </message>
    <message>
        <source>Edit vowel positions</source>
        <translation>Edytuj położenia samogłosek</translation>
    </message>
    <message>
        <source>Open vowel chart options...</source>
        <translation>Otwórz opcje wykresu samogłosek...</translation>
    </message>
    <message>
        <source>Edit frequency ranges of the vowel chart.
Edit frequency ranges</source>
        <translation>Edytuje zakresy częstotliwości wykresu samogłosek.
Edytuj zakresy częstotliwości</translation>
    </message>
    <message>
        <source>hide Vowel Chart</source>
        <translation>Ukryj wykres samogłosek</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Otwórz folder zawierający</translation>
    </message>
    <message>
        <source>Open the folder that contains this file in the file manager.
Open in file manager</source>
        <translation>Otwiera w menedżerze plików folder, który zawiera ten plik.
Otwórz w menedżerze plików</translation>
    </message>
    <message>
        <source>hide File / Marker List</source>
        <translation>Ukryj listę plików / znaczników</translation>
    </message>
    <message>
        <source>Insert a new ruler line at this amplitude
Insert new ruler</source>
        <translation>Wstawia nową linię pomocniczą przy tej amplitudzie
Wstaw nową linię pomocniczą</translation>
    </message>
    <message>
        <source>Symmetric Layout + Linear Amplitude</source>
        <translation>Układ symetryczny + amplituda liniowa</translation>
    </message>
    <message>
        <source>Waveform has a symmetric layout. Amplitude is linear.</source>
        <translation>Przebieg fali w układzie symetrycznym. Amplituda liniowa.</translation>
    </message>
    <message>
        <source>Symmetric Layout + Decibel Amplitude</source>
        <translation>Układ symetryczny + amplituda w decybelach</translation>
    </message>
    <message>
        <source>Waveform has a symmetric layout. Amplitude is in decibels.</source>
        <translation>Przebieg fali w układzie symetrycznym. Amplituda w decybelach.</translation>
    </message>
    <message>
        <source>Skyline Layout + Linear Amplitude</source>
        <translation>Układ „panorama” + amplituda liniowa</translation>
    </message>
    <message>
        <source>Waveform is drawn as a skyline above the axis. Amplitude is linear.</source>
        <translation>Przebieg fali rysowany jak panorama nad osią. Amplituda liniowa.</translation>
    </message>
    <message>
        <source>Skyline Layout + Decibel Amplitude</source>
        <translation>Układ „panorama” + amplituda w decybelach</translation>
    </message>
    <message>
        <source>Waveform is drawn as a skyline above the axis. Amplitude is in decibels.</source>
        <translation>Przebieg fali rysowany jak panorama nad osią. Amplituda w decybelach.</translation>
    </message>
    <message>
        <source>hide Waveform</source>
        <translation>Ukryj przebieg fali</translation>
    </message>
    <message>
        <source>hide Timeline</source>
        <translation>Ukryj oś czasu</translation>
    </message>
    <message>
        <source>Display Audio</source>
        <translation>Wyświetl dźwięk</translation>
    </message>
    <message>
        <source>Show the audio signal</source>
        <translation>Pokazuje sygnał dźwiękowy</translation>
    </message>
    <message>
        <source>Display dAudio</source>
        <translation>Wyświetl dAudio</translation>
    </message>
    <message>
        <source>Show the derivative of the audio signal</source>
        <translation>Pokazuje pochodną sygnału dźwiękowego</translation>
    </message>
    <message>
        <source>Display EGG</source>
        <translation>Wyświetl EGG</translation>
    </message>
    <message>
        <source>Show the EGG signal</source>
        <translation>Pokazuje sygnał EGG</translation>
    </message>
    <message>
        <source>Display dEGG</source>
        <translation>Wyświetl dEGG</translation>
    </message>
    <message>
        <source>Show the derivative of the EGG signal</source>
        <translation>Pokazuje pochodną sygnału EGG</translation>
    </message>
    <message>
        <source>CQ Method: Criterion Level</source>
        <translation>Metoda CQ: poziom kryterialny</translation>
    </message>
    <message>
        <source>CQ Method: dEGG Max Min</source>
        <translation>Metoda CQ: maks./min. dEGG</translation>
    </message>
    <message>
        <source>CQ Method: Close: dEGG, Open: Criterion Level</source>
        <translation>Metoda CQ: zamknięcie: dEGG, otwarcie: poziom kryterialny</translation>
    </message>
    <message>
        <source>hide Short-term Audio/EGG</source>
        <translation>Ukryj krótkoczasowy dźwięk/EGG</translation>
    </message>
    <message>
        <source>Display Contact Quotient</source>
        <translation>Wyświetl współczynnik kontaktu</translation>
    </message>
    <message>
        <source>Display dEGG Max Min</source>
        <translation>Wyświetl maks./min. dEGG</translation>
    </message>
    <message>
        <source>Display EGG Wavegram</source>
        <translation>Wyświetl wavegram EGG</translation>
    </message>
    <message>
        <source>Display dEGG Wavegram</source>
        <translation>Wyświetl wavegram dEGG</translation>
    </message>
    <message>
        <source>hide EGG History</source>
        <translation>Ukryj historię EGG</translation>
    </message>
    <message>
        <source>Vibrato Rate</source>
        <translation>Częstotliwość wibrata</translation>
    </message>
    <message>
        <source>Vibrato Extent</source>
        <translation>Rozpiętość wibrata</translation>
    </message>
    <message>
        <source>Vibrato Cycles</source>
        <translation>Cykle wibrata</translation>
    </message>
    <message>
        <source>hide Vibrato view</source>
        <translation>Ukryj widok wibrata</translation>
    </message>
    <message>
        <source>Synchronize with Rovarezi Sliders</source>
        <translation>Synchronizuj z Rovarezi Sliders</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>F&amp;iltry</translation>
    </message>
    <message>
        <source>&amp;Markers</source>
        <translation>&amp;Znaczniki</translation>
    </message>
    <message>
        <source>&amp;Sliders</source>
        <translation>&amp;Suwaki</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Spectrum Context</source>
        <translation>Menu kontekstowe widma</translation>
    </message>
    <message>
        <source>Short-term view</source>
        <translation>Widok krótkoczasowy</translation>
    </message>
    <message>
        <source>Frequency View Context</source>
        <translation>Menu kontekstowe widoku częstotliwości</translation>
    </message>
    <message>
        <source>Long-term view</source>
        <translation>Widok długoczasowy</translation>
    </message>
    <message>
        <source>Staff View Context</source>
        <translation>Menu kontekstowe pięciolinii</translation>
    </message>
    <message>
        <source>Staff view</source>
        <translation>Pięciolinia</translation>
    </message>
    <message>
        <source>Vertical Scale Context</source>
        <translation>Menu kontekstowe skali pionowej</translation>
    </message>
    <message>
        <source>Note Slider Context</source>
        <translation>Menu kontekstowe suwaka nuty</translation>
    </message>
    <message>
        <source>Frequency Scale Ruler Context</source>
        <translation>Menu kontekstowe linii pomocniczych skali częstotliwości</translation>
    </message>
    <message>
        <source>Vowel Chart Context</source>
        <translation>Menu kontekstowe wykresu samogłosek</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Wykres samogłosek</translation>
    </message>
    <message>
        <source>Marker Context</source>
        <translation>Menu kontekstowe znaczników</translation>
    </message>
    <message>
        <source>Amplitude Scale Ruler Context</source>
        <translation>Menu kontekstowe linii pomocniczych skali amplitudy</translation>
    </message>
    <message>
        <source>Waveform Context</source>
        <translation>Menu kontekstowe przebiegu fali</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Przebieg fali</translation>
    </message>
    <message>
        <source>Timeline Context</source>
        <translation>Menu kontekstowe osi czasu</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>EGG Context</source>
        <translation>Menu kontekstowe EGG</translation>
    </message>
    <message>
        <source>Short-term Audio/EGG</source>
        <translation>Krótkoczasowy dźwięk/EGG</translation>
    </message>
    <message>
        <source>EGG History Context</source>
        <translation>Menu kontekstowe historii EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historia EGG</translation>
    </message>
    <message>
        <source>Vibrato Context</source>
        <translation>Menu kontekstowe wibrata</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Widok wibrata</translation>
    </message>
    <message>
        <source>HARMONIC EDITOR Context</source>
        <translation>Menu kontekstowe edytora harmonicznych</translation>
    </message>
</context>
<context>
    <name>MidiFileExport</name>
    <message>
        <source>There are no overtone sliders to export, so no MIDI file was written.</source>
        <translation>Nie ma suwaków alikwotów do wyeksportowania, więc nie zapisano pliku MIDI.</translation>
    </message>
</context>
<context>
    <name>NMException</name>
    <message>
        <source>Error in file &apos;%1&apos; at line %2, position %3:
%4
%5</source>
        <translation>Błąd w pliku „%1” w wierszu %2, pozycja %3:
%4
%5</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsDialog</name>
    <message>
        <source>(require Control key to set Selection)</source>
        <translation>(zaznaczanie wymaga klawisza Control)</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
</context>
<context>
    <name>NavigationOptionsForm</name>
    <message>
        <source>Pointer &amp; Selection</source>
        <translation>Wskaźnik i zaznaczenie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Selection &amp; Pointer Settings&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Ustawienia zaznaczania i wskaźnika&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pointer Mode</source>
        <translation>Tryb wskaźnika</translation>
    </message>
    <message>
        <source>Keyboard Modifiers when Clicking</source>
        <translation>Klawisze modyfikujące przy kliknięciu</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Blokada zaznaczenia</translation>
    </message>
    <message>
        <source>Enable Hover</source>
        <translation>Włącz podgląd pod kursorem</translation>
    </message>
    <message>
        <source>(show Spectrum at mouse position)</source>
        <translation>(pokazuje widmo w położeniu myszy)</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Set Selection</source>
        <translation>Ustaw zaznaczenie</translation>
    </message>
    <message>
        <source>Move pointer slowly for more precision</source>
        <translation>Przesuwaj wskaźnik powoli dla większej precyzji</translation>
    </message>
    <message>
        <source>Reverse snapping</source>
        <translation>Odwrócone przyciąganie</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;main_navigation.html&quot;&gt;learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;main_navigation.html&quot;&gt;więcej informacji&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>Check for new version</source>
        <translation>Sprawdzanie nowej wersji</translation>
    </message>
    <message>
        <source>&lt;qt&gt;Checking if a new version is available,&lt;br/&gt;please wait...&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;Sprawdzanie, czy jest dostępna nowa wersja,&lt;br/&gt;proszę czekać...&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Visit </source>
        <translation>Odwiedź </translation>
    </message>
    <message>
        <source> to download the new version.</source>
        <translation>, aby pobrać nową wersję.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>You already have the latest version (%1).</source>
        <translation>Masz już najnowszą wersję (%1).</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> to check for new version manually.</source>
        <translation>, aby ręcznie sprawdzić, czy jest nowa wersja.</translation>
    </message>
    <message>
        <source>There was a problem while checking for a new version.
Check your internet connection and try again.</source>
        <translation>Wystąpił problem podczas sprawdzania nowej wersji.
Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>NormalizeDialog</name>
    <message>
        <source>Normalize</source>
        <translation>Normalizacja</translation>
    </message>
    <message>
        <source>Normalizing time range </source>
        <translation>Normalizacja zakresu czasu </translation>
    </message>
    <message>
        <source>Current maximum:</source>
        <translation>Bieżące maksimum:</translation>
    </message>
    <message>
        <source>Normalize maximum amplitude to:</source>
        <translation>Normalizuj maksymalną amplitudę do:</translation>
    </message>
    <message>
        <source>Normalizing time range %1 to %2.</source>
        <translation>Normalizacja zakresu czasu od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>NotFoundException</name>
    <message>
        <source>%1 with the name &apos;%2&apos; could not be found.</source>
        <translation>Nie znaleziono: %1 o nazwie „%2”.</translation>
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
        <translation> centów</translation>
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
        <translation>Brak błędu</translation>
    </message>
    <message>
        <source>Unexpected end of document</source>
        <translation>Nieoczekiwany koniec dokumentu</translation>
    </message>
    <message>
        <source>Unlegal character</source>
        <translation>Niedozwolony znak</translation>
    </message>
    <message>
        <source>There is no equal sign</source>
        <translation>Brak znaku równości</translation>
    </message>
    <message>
        <source>Invalid value of the attribute</source>
        <translation>Nieprawidłowa wartość atrybutu</translation>
    </message>
    <message>
        <source>Unexpected tag</source>
        <translation>Nieoczekiwany znacznik</translation>
    </message>
    <message>
        <source>Invalid reference</source>
        <translation>Nieprawidłowe odwołanie</translation>
    </message>
    <message>
        <source>Invalid hexadecimal number</source>
        <translation>Nieprawidłowa liczba szesnastkowa</translation>
    </message>
    <message>
        <source>Invalid decimal number</source>
        <translation>Nieprawidłowa liczba dziesiętna</translation>
    </message>
    <message>
        <source>Unknown entity reference</source>
        <translation>Nieznane odwołanie do encji</translation>
    </message>
    <message>
        <source>Invalid name of tag</source>
        <translation>Nieprawidłowa nazwa znacznika</translation>
    </message>
    <message>
        <source>Invalid empty tag</source>
        <translation>Nieprawidłowy pusty znacznik</translation>
    </message>
    <message>
        <source>Invalid end tag</source>
        <translation>Nieprawidłowy znacznik końcowy</translation>
    </message>
    <message>
        <source>The end tag has not the same name as the start tag</source>
        <translation>Znacznik końcowy ma inną nazwę niż znacznik początkowy</translation>
    </message>
    <message>
        <source>Invalid or unknown markup</source>
        <translation>Nieprawidłowe lub nieznane oznaczenie</translation>
    </message>
    <message>
        <source>&apos;]]&gt;&apos; is not allowed here</source>
        <translation>„]]&gt;” jest tu niedozwolone</translation>
    </message>
    <message>
        <source>The document has no root (element)</source>
        <translation>Dokument nie ma elementu głównego</translation>
    </message>
    <message>
        <source>Invalid XML declaration (version)</source>
        <translation>Nieprawidłowa deklaracja XML (wersja)</translation>
    </message>
    <message>
        <source>Invalid end of XML declaration</source>
        <translation>Nieprawidłowe zakończenie deklaracji XML</translation>
    </message>
    <message>
        <source>Invalid encoding declaration</source>
        <translation>Nieprawidłowa deklaracja kodowania</translation>
    </message>
    <message>
        <source>Invalid name of encoding</source>
        <translation>Nieprawidłowa nazwa kodowania</translation>
    </message>
    <message>
        <source>Invalid standalone declaration</source>
        <translation>Nieprawidłowa deklaracja standalone</translation>
    </message>
    <message>
        <source>Invalid standalone value. Must be &apos;yes&apos; or &apos;no&apos;</source>
        <translation>Nieprawidłowa wartość standalone. Musi to być „yes” lub „no”</translation>
    </message>
    <message>
        <source>&apos;--&apos; is not allowed in the content of a comment</source>
        <translation>„--” jest niedozwolone w treści komentarza</translation>
    </message>
    <message>
        <source>Invalid Processing instruction target name</source>
        <translation>Nieprawidłowa nazwa celu instrukcji przetwarzania</translation>
    </message>
    <message>
        <source>Processing instruction target names may not be &apos;XML&apos; in any combination of cases</source>
        <translation>Nazwa celu instrukcji przetwarzania nie może brzmieć „XML” przy żadnej wielkości liter</translation>
    </message>
    <message>
        <source>Error in DOCTYPE declaration</source>
        <translation>Błąd w deklaracji DOCTYPE</translation>
    </message>
    <message>
        <source>Invalid parameter entity</source>
        <translation>Nieprawidłowa encja parametryczna</translation>
    </message>
    <message>
        <source>Invalid character in PUBLIC literal</source>
        <translation>Nieprawidłowy znak w literale PUBLIC</translation>
    </message>
    <message>
        <source>Invalid ELEMENT declaration</source>
        <translation>Nieprawidłowa deklaracja ELEMENT</translation>
    </message>
    <message>
        <source>&apos;|&apos; is expected here</source>
        <translation>Oczekiwano tu „|”</translation>
    </message>
    <message>
        <source>&apos;,&apos; is expected here</source>
        <translation>Oczekiwano tu „,”</translation>
    </message>
    <message>
        <source>Invalid content particle</source>
        <translation>Nieprawidłowy element modelu treści</translation>
    </message>
    <message>
        <source>Invalid ATTLIST declaration</source>
        <translation>Nieprawidłowa deklaracja ATTLIST</translation>
    </message>
    <message>
        <source>Invalid definition of attribute</source>
        <translation>Nieprawidłowa definicja atrybutu</translation>
    </message>
    <message>
        <source>Invalid NOTATION type</source>
        <translation>Nieprawidłowy typ NOTATION</translation>
    </message>
    <message>
        <source>Invalid enumeration</source>
        <translation>Nieprawidłowe wyliczenie</translation>
    </message>
    <message>
        <source>Invalid #FIXED declaration</source>
        <translation>Nieprawidłowa deklaracja #FIXED</translation>
    </message>
    <message>
        <source>Invalid ENTITY declatation</source>
        <translation>Nieprawidłowa deklaracja ENTITY</translation>
    </message>
    <message>
        <source>Invalid NDATA declaration</source>
        <translation>Nieprawidłowa deklaracja NDATA</translation>
    </message>
    <message>
        <source>Invalid NOTATION declaration</source>
        <translation>Nieprawidłowa deklaracja NOTATION</translation>
    </message>
    <message>
        <source>Invalid SYSTEM literal</source>
        <translation>Nieprawidłowy literał SYSTEM</translation>
    </message>
    <message>
        <source>Invalid PUBLIC literal</source>
        <translation>Nieprawidłowy literał PUBLIC</translation>
    </message>
    <message>
        <source>Invalid UTF-8</source>
        <translation>Nieprawidłowy UTF-8</translation>
    </message>
    <message>
        <source>Unexpected data after the root element</source>
        <translation>Nieoczekiwane dane po elemencie głównym</translation>
    </message>
    <message>
        <source>Elements are nested too deeply</source>
        <translation>Elementy są zagnieżdżone zbyt głęboko</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>PlaybackSettingsDialog</name>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Playback Settings&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Ustawienia odtwarzania&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select the instrument used by the Piano Keyboard.</source>
        <translation>Wybierz instrument używany przez klawiaturę fortepianu.</translation>
    </message>
    <message>
        <source>Piano Instrument:</source>
        <translation>Instrument klawiatury:</translation>
    </message>
    <message>
        <source>Set the instrument used to play the Rovarezi Sliders.&lt;br/&gt;This can be one of the MIDI Instruments, or the Sine Wave Generator (the first entry in the list).</source>
        <translation>Ustaw instrument, którym są odtwarzane Rovarezi Sliders.&lt;br/&gt;Może to być jeden z instrumentów MIDI albo generator sinusoidy (pierwsza pozycja na liście).</translation>
    </message>
    <message>
        <source>Rovarezi Instrument:</source>
        <translation>Instrument Rovarezi:</translation>
    </message>
    <message>
        <source>Tone Generator Volume:</source>
        <translation>Głośność generatora tonów:</translation>
    </message>
    <message>
        <source>Master Volume:</source>
        <translation>Głośność główna:</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Odtwarzanie w pętli</translation>
    </message>
    <message>
        <source>During playback, repeat the current selection or file in a loop.</source>
        <translation>Podczas odtwarzania powtarza w pętli bieżące zaznaczenie lub plik.</translation>
    </message>
    <message>
        <source>Select the wave device for playing back your recordings and for the Sine Wave Generator.</source>
        <translation>Wybierz urządzenie wyjściowe do odtwarzania nagrań i dla generatora sinusoidy.</translation>
    </message>
    <message>
        <source>Wave Output Device:</source>
        <translation>Urządzenie wyjściowe audio:</translation>
    </message>
    <message>
        <source>Test Wave Playback</source>
        <translation>Testuj odtwarzanie audio</translation>
    </message>
    <message>
        <source>Select the MIDI device for playing the instrument associated with the piano keyboard.</source>
        <translation>Wybierz urządzenie MIDI, na którym jest odtwarzany instrument klawiatury fortepianu.</translation>
    </message>
    <message>
        <source>Test MIDI Playback</source>
        <translation>Testuj odtwarzanie MIDI</translation>
    </message>
    <message>
        <source>MIDI Output Device:</source>
        <translation>Urządzenie wyjściowe MIDI:</translation>
    </message>
    <message>
        <source>Select an external MIDI keyboard for driving the piano keys.</source>
        <translation>Wybierz zewnętrzną klawiaturę MIDI, która steruje klawiszami fortepianu.</translation>
    </message>
    <message>
        <source>MIDI Input Device:</source>
        <translation>Urządzenie wejściowe MIDI:</translation>
    </message>
    <message>
        <source>Set the volume for Tone Generator Playback: %.0f%%</source>
        <translation>Ustaw głośność odtwarzania generatora tonów: %.0f%%</translation>
    </message>
    <message>
        <source>Set the Master Volume for all audio playback: %.0f%%</source>
        <translation>Ustaw głośność główną całego odtwarzania: %.0f%%</translation>
    </message>
</context>
<context>
    <name>ProfileImport</name>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>the file is too large for a profile</source>
        <translation>plik jest zbyt duży jak na profil</translation>
    </message>
</context>
<context>
    <name>ProfileManagerDlg</name>
    <message>
        <source>Profile Settings</source>
        <translation>Ustawienia profili</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>Select profile from a list of existing ones.</source>
        <translation>Wybierz profil z listy istniejących.</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktywuj</translation>
    </message>
    <message>
        <source>Apply the settings of the currently selected profile to the application.&lt;br/&gt;This is the same as selecting the profile from the list on the toolbar.</source>
        <translation>Stosuje w programie ustawienia wybranego profilu.&lt;br/&gt;Działa tak samo jak wybranie profilu z listy na pasku narzędzi.</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Utwórz nowy</translation>
    </message>
    <message>
        <source>Create new profile.</source>
        <translation>Tworzy nowy profil.</translation>
    </message>
    <message>
        <source>Rename / Copy</source>
        <translation>Zmień nazwę / kopiuj</translation>
    </message>
    <message>
        <source>Rename the current profile, or save a copy under a new name.</source>
        <translation>Zmienia nazwę bieżącego profilu albo zapisuje jego kopię pod nową nazwą.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete the current profile.</source>
        <translation>Usuwa bieżący profil.</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Make the current profile read-only to prevent it from being modified.</source>
        <translation>Ustawia bieżący profil jako tylko do odczytu, aby nie można go było zmienić.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Name of the currently selected  profile</source>
        <translation>Nazwa wybranego profilu</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategoria:</translation>
    </message>
    <message>
        <source>Enter a category, or use the default category that is assigned based on the settings in this profile.</source>
        <translation>Wpisz kategorię albo użyj kategorii domyślnej, przypisywanej na podstawie ustawień zawartych w tym profilu.</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Enter a description for this profile.</source>
        <translation>Wpisz opis tego profilu.</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Skrót:</translation>
    </message>
    <message>
        <source>Enter a hotkey to activate this profile.</source>
        <translation>Wpisz skrót klawiszowy, który aktywuje ten profil.</translation>
    </message>
    <message>
        <source>Clear Key</source>
        <translation>Usuń skrót</translation>
    </message>
    <message>
        <source>Remove the associated hotkey.</source>
        <translation>Usuwa przypisany skrót klawiszowy.</translation>
    </message>
    <message>
        <source>Types of settings to store:</source>
        <translation>Rodzaje zapisywanych ustawień:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Import a profile from a file.</source>
        <translation>Importuje profil z pliku.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export the current profile to a file.</source>
        <translation>Eksportuje bieżący profil do pliku.</translation>
    </message>
    <message>
        <source>Check the settings to be stored in this profile. Consult the help manual for detailed descriptions of each option.</source>
        <translation>Zaznacz ustawienia, które mają być zapisane w tym profilu. Szczegółowe opisy poszczególnych opcji znajdziesz w pomocy.</translation>
    </message>
    <message>
        <source>Check:</source>
        <translation>Zaznacz:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Żadne</translation>
    </message>
    <message>
        <source>Write application settings to profile</source>
        <translation>Zapisz ustawienia programu w profilu</translation>
    </message>
    <message>
        <source>Save the selected application settings into the current profile.</source>
        <translation>Zapisuje wybrane ustawienia programu w bieżącym profilu.</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Bez kategorii</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Usuń profil</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Usunąć profil „%1”?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; could not be applied:
%2</source>
        <translation>Nie można zastosować ustawień z profilu „%1”:
%2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>Zastosowano ustawienia z profilu „%1”.</translation>
    </message>
    <message>
        <source>The current settings could not be saved into the profile
&quot;%1&quot;:
%2</source>
        <translation>Nie można zapisać bieżących ustawień w profilu
„%1”:
%2</translation>
    </message>
    <message>
        <source>The settings were stored in the profile &quot;%1&quot;, but the settings file could not be written:
%2</source>
        <translation>Ustawienia zapisano w profilu „%1”, ale nie można zapisać pliku ustawień:
%2</translation>
    </message>
    <message>
        <source>The current settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Bieżące ustawienia zapisano w profilu
„%1”.</translation>
    </message>
    <message>
        <source>Create New Profile</source>
        <translation>Utwórz nowy profil</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nowy profil</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importuj plik</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Eksportuj plik</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was written to the file
&quot;%2&quot;.</source>
        <translation>Profil „%1” zapisano do pliku
„%2”.</translation>
    </message>
</context>
<context>
    <name>PropertyGrid::ColorEditor</name>
    <message>
        <source>Select Color</source>
        <translation>Wybierz kolor</translation>
    </message>
</context>
<context>
    <name>PropertyGrid::FontEditor</name>
    <message>
        <source>Select Font</source>
        <translation>Wybierz czcionkę</translation>
    </message>
</context>
<context>
    <name>PropertyGrid::TreeBrowser</name>
    <message>
        <source>Property</source>
        <translation>Właściwość</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>New profile</source>
        <translation>Nowy profil</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Successfully imported the profile
&quot;%1&quot;.</source>
        <translation>Zaimportowano profil
„%1”.</translation>
    </message>
    <message>
        <source>Profile already present</source>
        <translation>Profil już istnieje</translation>
    </message>
    <message>
        <source>The profile in this file is already in the list as
&quot;%1&quot;.
It was selected; nothing was added.</source>
        <translation>Profil z tego pliku jest już na liście jako
„%1”.
Został wybrany; nic nie dodano.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The file %1 is empty; no profile was imported.</source>
        <translation>Plik %1 jest pusty; nie zaimportowano żadnego profilu.</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.</source>
        <translation>Nie można wczytać pliku %1.</translation>
    </message>
    <message>
        <source>Replace all settings?</source>
        <translation>Zastąpić wszystkie ustawienia?</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; holds all user settings and replaces every setting you have made. Apply it now?</source>
        <translation>Profil „%1” zawiera wszystkie ustawienia użytkownika i zastąpi każde wprowadzone przez Ciebie ustawienie. Zastosować go teraz?</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; could not be applied:
%2</source>
        <translation>Nie można zastosować ustawień z profilu „%1”:
%2</translation>
    </message>
    <message>
        <source>The settings from the profile &quot;%1&quot; were applied.</source>
        <translation>Zastosowano ustawienia z profilu „%1”.</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Bez kategorii</translation>
    </message>
    <message>
        <source>Settings Profiles</source>
        <translation>Profile ustawień</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Zmień nazwę / kopiuj profil</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Czas (s)</translation>
    </message>
    <message>
        <source>Time (m:s)</source>
        <translation>Czas (m:s)</translation>
    </message>
    <message>
        <source>Time (h:m:s)</source>
        <translation>Czas (h:m:s)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Częstotliwość (Hz)</translation>
    </message>
    <message>
        <source>Intensity (dB)</source>
        <translation>Natężenie (dB)</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplituda</translation>
    </message>
    <message>
        <source>First Resonance Frequency</source>
        <translation>Częstotliwość pierwszego rezonansu</translation>
    </message>
    <message>
        <source>Second Resonance Frequency</source>
        <translation>Częstotliwość drugiego rezonansu</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Czas (ms)</translation>
    </message>
    <message>
        <source>Contact Quotient</source>
        <translation>Współczynnik kontaktu</translation>
    </message>
    <message>
        <source>intra-cycle time</source>
        <translation>czas wewnątrz cyklu</translation>
    </message>
    <message>
        <source>Vibrato Rate (Hz)</source>
        <translation>Częstotliwość wibrata (Hz)</translation>
    </message>
    <message>
        <source>Vibrato Extent (ct)</source>
        <translation>Rozpiętość wibrata (ct)</translation>
    </message>
    <message>
        <source>Error creating: %1</source>
        <translation>Błąd tworzenia: %1</translation>
    </message>
    <message>
        <source> * </source>
        <translation> * </translation>
    </message>
    <message>
        <source>uncategorized</source>
        <translation>bez kategorii</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Strzałka w górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Strzałka w dół</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <source>Sonvela cannot record or edit: the folder for recordings, %1, cannot be created. Choose another folder for recordings in the recording settings.</source>
        <translation>Sonvela nie może nagrywać ani edytować: nie można utworzyć folderu na nagrania, %1. Wybierz inny folder na nagrania w ustawieniach nagrywania.</translation>
    </message>
    <message>
        <source>Sonvela cannot record or edit: %1 should be the folder for recordings, but something that is not a folder is in its place. Remove it, or choose another folder for recordings in the recording settings.</source>
        <translation>Sonvela nie może nagrywać ani edytować: %1 powinien być folderem na nagrania, ale w jego miejscu jest coś, co nie jest folderem. Usuń to albo wybierz inny folder na nagrania w ustawieniach nagrywania.</translation>
    </message>
    <message>
        <source>Sonvela cannot record or edit: the folder for recordings, %1, is a link to another place, which could belong to someone else. Remove the link, or choose another folder for recordings in the recording settings.</source>
        <translation>Sonvela nie może nagrywać ani edytować: folder na nagrania, %1, jest dowiązaniem do innego miejsca, które może należeć do kogoś innego. Usuń dowiązanie albo wybierz inny folder na nagrania w ustawieniach nagrywania.</translation>
    </message>
    <message>
        <source>Sonvela cannot record or edit: the folder for recordings, %1, belongs to another user, who could read or remove your recordings. Choose another folder for recordings in the recording settings.</source>
        <translation>Sonvela nie może nagrywać ani edytować: folder na nagrania, %1, należy do innego użytkownika, który mógłby odczytać lub usunąć Twoje nagrania. Wybierz inny folder na nagrania w ustawieniach nagrywania.</translation>
    </message>
    <message>
        <source>Sonvela cannot record or edit: the folder for recordings, %1, cannot be written to. Choose another folder for recordings in the recording settings.</source>
        <translation>Sonvela nie może nagrywać ani edytować: nie można zapisywać w folderze na nagrania, %1. Wybierz inny folder na nagrania w ustawieniach nagrywania.</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message>
        <source>Sonvela ended without closing a recording.

Recorded until: %1
Length: %2

Open it as an unsaved recording? No deletes it; Cancel keeps it for the next start.</source>
        <translation>Sonvela zakończyła działanie bez zamknięcia nagrania.

Nagrywano do: %1
Długość: %2

Otworzyć je jako niezapisane nagranie? Nie – usuwa je; Anuluj – zachowuje je do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Recover recording</source>
        <translation>Odzyskaj nagranie</translation>
    </message>
    <message>
        <source>The recording could not be opened. It stays in %1 and is offered again at the next start.</source>
        <translation>Nie udało się otworzyć nagrania. Pozostaje w %1 i zostanie ponownie zaproponowane przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Sonvela ended without saving the changes to &quot;%1&quot;.

Last changed: %2
Length: %3

Open it with the changes, unsaved? No deletes the changes; Cancel keeps them for the next start.</source>
        <translation>Sonvela zakończyła działanie bez zapisania zmian w „%1”.

Ostatnia zmiana: %2
Długość: %3

Otworzyć z tymi zmianami jako niezapisane? Nie – usuwa zmiany; Anuluj – zachowuje je do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Przywróć niezapisane zmiany</translation>
    </message>
    <message>
        <source>The changes to &quot;%1&quot; could not be opened: %2

They stay in %3 and are offered again at the next start.</source>
        <translation>Nie udało się otworzyć zmian w „%1”: %2

Pozostają w %3 i zostaną zaproponowane ponownie przy następnym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsDialog</name>
    <message>
        <source>Set the input level for recording: %.0f%%</source>
        <translation>Ustaw poziom wejścia do nagrywania: %.0f%%</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsForm</name>
    <message>
        <source>Record right stereo channel</source>
        <translation>Nagrywaj prawy kanał stereo</translation>
    </message>
    <message>
        <source>32 Bit Integer</source>
        <translation>32 bity, całkowite</translation>
    </message>
    <message>
        <source>Display right stereo channel</source>
        <translation>Wyświetlaj prawy kanał stereo</translation>
    </message>
    <message>
        <source>4.5 GB Remaining (7 hours and 32 minutes)</source>
        <translation>Pozostało 4,5 GB (7 godzin i 32 minuty)</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Input Device:</source>
        <translation>Urządzenie wejściowe:</translation>
    </message>
    <message>
        <source>Recording Volume:</source>
        <translation>Głośność nagrywania:</translation>
    </message>
    <message>
        <source>play back input while recording</source>
        <translation>odtwarzaj wejście podczas nagrywania</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>default settings for new recordings</source>
        <translation>ustawienia domyślne nowych nagrań</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Częstotliwość próbkowania:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanały:</translation>
    </message>
    <message>
        <source>Sample Size:</source>
        <translation>Rozdzielczość próbki:</translation>
    </message>
    <message>
        <source>settings currently in use</source>
        <translation>ustawienia obecnie używane</translation>
    </message>
    <message>
        <source>Temp Folder:</source>
        <translation>Folder tymczasowy:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Pokaż ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Recording Polarity</source>
        <translation>Polaryzacja nagrywania</translation>
    </message>
    <message>
        <source>invert audio polarity when recording</source>
        <translation>odwróć polaryzację dźwięku przy nagrywaniu</translation>
    </message>
    <message>
        <source>invert EGG polarity when recording</source>
        <translation>odwróć polaryzację EGG przy nagrywaniu</translation>
    </message>
    <message>
        <source>Select the audio line from which to record the analyzer input.</source>
        <translation>Wybierz linię audio, z której jest nagrywany sygnał wejściowy analizatora.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Sampling Rate = Measurable Frequency Range&lt;/span&gt;&lt;br/&gt;The number of amplitude measurements (samples) per second taken from the recording source.&lt;br/&gt;&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Note:&lt;/span&gt; A digital recording will not accurately measure frequencies above half of the sampling rate.&lt;br/&gt;For example, if the sampling rate is 11025 samples per second, then the analyzer can measure frequencies up to around 5500 Hz.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Częstotliwość próbkowania = mierzalny zakres częstotliwości&lt;/span&gt;&lt;br/&gt;Liczba pomiarów amplitudy (próbek) na sekundę pobieranych ze źródła nagrania.&lt;br/&gt;&lt;br/&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Uwaga:&lt;/span&gt; nagranie cyfrowe nie mierzy dokładnie częstotliwości wyższych niż połowa częstotliwości próbkowania.&lt;br/&gt;Na przykład przy częstotliwości próbkowania 11025 próbek na sekundę analizator może mierzyć częstotliwości do około 5500 Hz.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Channel Recording Format&lt;/b&gt;&lt;br/&gt;Determines if the recording is internally stored as mono or stereo.&lt;br/&gt;A mono signal can also be extracted from the left or right stereo channel.</source>
        <translation>&lt;b&gt;Format kanałów nagrania&lt;/b&gt;&lt;br/&gt;Określa, czy nagranie jest przechowywane wewnętrznie jako mono czy stereo.&lt;br/&gt;Sygnał mono można też wyodrębnić z lewego lub prawego kanału stereo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Number of bits per sample&lt;/b&gt;&lt;br/&gt;16 bit is standard CD quality and is fine for direct analysis.&lt;br/&gt;24 and 32 bit can be used when the recording should be edited or amplified later, or when a very high dynamic range is needed.</source>
        <translation>&lt;b&gt;Liczba bitów na próbkę&lt;/b&gt;&lt;br/&gt;16 bitów to standardowa jakość CD, w zupełności wystarczająca do bezpośredniej analizy.&lt;br/&gt;24 i 32 bity przydają się, gdy nagranie ma być później edytowane lub wzmacniane albo gdy potrzebny jest bardzo duży zakres dynamiki.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Displayed Channel Format&lt;/b&gt;&lt;br/&gt;Determines how the current recording is displayed. For stereo recordings, you can display either channel separately, both channels mixed, or display them as audio and EGG.</source>
        <translation>&lt;b&gt;Format wyświetlanych kanałów&lt;/b&gt;&lt;br/&gt;Określa, jak jest wyświetlane bieżące nagranie. Nagrania stereo można wyświetlać jako każdy kanał osobno, oba kanały zmiksowane albo jako dźwięk i EGG.</translation>
    </message>
    <message>
        <source>The folder where the incoming recorded data will be saved.&lt;br/&gt;Make sure you have enough remaining space there.</source>
        <translation>Folder, w którym są zapisywane napływające dane nagrania.&lt;br/&gt;Upewnij się, że jest w nim wystarczająco dużo wolnego miejsca.</translation>
    </message>
    <message>
        <source>Click to select the temp folder.</source>
        <translation>Kliknij, aby wybrać folder tymczasowy.</translation>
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
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Recording Settings&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Ustawienia nagrywania&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
</context>
<context>
    <name>SaveFormatCheck</name>
    <message>
        <source>%1 is stored with lossy compression: saving over it encodes the sound once more, and every such save loses quality.</source>
        <translation>Plik %1 jest zapisany z kompresją stratną: nadpisanie go koduje dźwięk ponownie, a każdy taki zapis obniża jakość.</translation>
    </message>
    <message>
        <source>The markers of this file are not kept: %1 files hold no markers.</source>
        <translation>Znaczniki tego pliku nie zostaną zachowane: pliki %1 nie przechowują znaczników.</translation>
    </message>
    <message>
        <source>32-bit float</source>
        <translation>32-bitowe zmiennoprzecinkowe</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <translation>%1-bitowe</translation>
    </message>
    <message>
        <source>The %1 samples are stored as 24-bit samples: FLAC holds no finer ones.</source>
        <translation>Próbki %1 zostaną zapisane jako próbki 24-bitowe: FLAC nie przechowuje dokładniejszych.</translation>
    </message>
    <message>
        <source>The %1 samples are encoded from 16-bit samples: MP3 encoding starts from no finer ones.</source>
        <translation>Próbki %1 zostaną zakodowane z próbek 16-bitowych: kodowanie MP3 nie zaczyna od dokładniejszych.</translation>
    </message>
    <message>
        <source>The sound is resampled from %1 Hz: MP3 files hold at most 48000 Hz.</source>
        <translation>Dźwięk zostanie przepróbkowany z %1 Hz: pliki MP3 przechowują najwyżej 48000 Hz.</translation>
    </message>
    <message>
        <source>Save With Losses?</source>
        <translation>Zapisać ze stratami?</translation>
    </message>
    <message>
        <source>Saving as %1 does not keep everything this file holds:</source>
        <translation>Zapis jako %1 nie zachowa wszystkiego, co zawiera ten plik:</translation>
    </message>
    <message>
        <source>Save anyway, or save as another file in a format that keeps it?</source>
        <translation>Zapisać mimo to, czy zapisać jako inny plik w formacie, który wszystko zachowa?</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Zapisz mimo to</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
</context>
<context>
    <name>SaveProfileDialog</name>
    <message>
        <source>Write application settings to profile..</source>
        <translation>Zapisz ustawienia programu w profilu...</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Profile Name:</source>
        <translation>Nazwa profilu:</translation>
    </message>
    <message>
        <source>Enter a new profile name, or select an existing profile to overwrite it.</source>
        <translation>Wpisz nazwę nowego profilu albo wybierz istniejący profil, aby go zastąpić.</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Ustawienia profilu</translation>
    </message>
    <message>
        <source>Types of settings to store in this profile:</source>
        <translation>Rodzaje ustawień zapisywanych w tym profilu:</translation>
    </message>
    <message>
        <source>Check the settings to be stored in this profile. Consult the help manual for detailed descriptions of each option.</source>
        <translation>Zaznacz ustawienia, które mają być zapisane w tym profilu. Szczegółowe opisy poszczególnych opcji znajdziesz w pomocy.</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Powiększenie czasu</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>Układ okna wewnętrznego</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Ustawienia analizatora</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Widok analizy</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Mapa kolorów widma</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Skala częstotliwości</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Linie pomocnicze i filtry</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Ustawienia suwaków</translation>
    </message>
    <message>
        <source>Advanced Profile Settings...</source>
        <translation>Zaawansowane ustawienia profilu...</translation>
    </message>
    <message>
        <source>Edit and save a profile with a more advanced interface</source>
        <translation>Edytuj i zapisz profil w rozszerzonym interfejsie</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Bez kategorii</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Profil użytkownika</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>Wpisz nazwę profilu.</translation>
    </message>
    <message>
        <source>Profile Name Conflict</source>
        <translation>Konflikt nazw profili</translation>
    </message>
    <message>
        <source>A read-only profile already exists with the name &apos;%1&apos;. Your profile will be automatically renamed to &apos;%2&apos;.</source>
        <translation>Istnieje już profil tylko do odczytu o nazwie „%1”. Twój profil otrzyma automatycznie nazwę „%2”.</translation>
    </message>
    <message>
        <source>The current settings could not be saved into the profile
&quot;%1&quot;:
%2</source>
        <translation>Nie można zapisać bieżących ustawień w profilu
„%1”:
%2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved: the settings file could not be written:
%2</source>
        <translation>Nie zapisano profilu „%1”: nie można zapisać pliku ustawień:
%2</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>The current application settings were saved into the profile
&quot;%1&quot;.</source>
        <translation>Bieżące ustawienia programu zapisano w profilu
„%1”.</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialog</name>
    <message>
        <source>Create New Profile</source>
        <translation>Utwórz nowy profil</translation>
    </message>
    <message>
        <source>Rename / Copy Profile</source>
        <translation>Zmień nazwę / kopiuj profil</translation>
    </message>
    <message>
        <source>%1 Settings (*.svpr *.sv);;All Files (*.*)</source>
        <translation>Ustawienia %1 (*.svpr *.sv);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Please select a Save Action before trying to save the new profile.</source>
        <translation>Przed zapisaniem nowego profilu wybierz sposób zapisu.</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Eksportuj plik</translation>
    </message>
    <message>
        <source>The profile was written to the file
&quot;%1&quot;.</source>
        <translation>Profil zapisano do pliku
„%1”.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>SaveSchemaDialogForm</name>
    <message>
        <source>Save Profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Sample edit box</source>
        <translation>Przykładowe pole edycji</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategoria:</translation>
    </message>
    <message>
        <source>overwrite existing</source>
        <translation>zastąp istniejący</translation>
    </message>
    <message>
        <source>Save Action</source>
        <translation>Sposób zapisu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Export to file</source>
        <translation>Eksportuj do pliku</translation>
    </message>
</context>
<context>
    <name>ScaleOptionsDialog</name>
    <message>
        <source>Frequency Scale</source>
        <translation>Skala częstotliwości</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Frequency Scale&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;Skala częstotliwości&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scale Range</source>
        <translation>Zakres skali</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>od:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Set lowest displayed note.</source>
        <translation>Ustaw najniższą wyświetlaną nutę.</translation>
    </message>
    <message>
        <source>Set highest displayed note.</source>
        <translation>Ustaw najwyższą wyświetlaną nutę.</translation>
    </message>
    <message>
        <source>Lowest displayed frequency</source>
        <translation>Najniższa wyświetlana częstotliwość</translation>
    </message>
    <message>
        <source>Highest displayed frequency</source>
        <translation>Najwyższa wyświetlana częstotliwość</translation>
    </message>
    <message>
        <source>Frequency Display</source>
        <translation>Wyświetlanie częstotliwości</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>liniowa</translation>
    </message>
    <message>
        <source>Use the linear scale for frequencies and notes.&lt;br/&gt;All harmonics will have the same distance to each other.</source>
        <translation>Używa skali liniowej dla częstotliwości i nut.&lt;br/&gt;Wszystkie harmoniczne są w jednakowych odstępach.</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarytmiczna</translation>
    </message>
    <message>
        <source>Use the log scale for frequencies and notes.&lt;br/&gt;All keys on the piano will have the same size.&quot;</source>
        <translation>Używa skali logarytmicznej dla częstotliwości i nut.&lt;br/&gt;Wszystkie klawisze fortepianu mają jednakową szerokość.</translation>
    </message>
    <message>
        <source>Musical Notes</source>
        <translation>Nuty</translation>
    </message>
    <message>
        <source>show note name</source>
        <translation>Pokaż nazwę nuty</translation>
    </message>
    <message>
        <source>show frequency</source>
        <translation>Pokaż częstotliwość</translation>
    </message>
    <message>
        <source>Accidental:</source>
        <translation>Znak chromatyczny:</translation>
    </message>
    <message>
        <source>Use the sharp symbol as accidental.</source>
        <translation>Używaj krzyżyka jako znaku chromatycznego.</translation>
    </message>
    <message>
        <source>Use the flat symbol as accidental.</source>
        <translation>Używaj bemola jako znaku chromatycznego.</translation>
    </message>
    <message>
        <source>Concert Pitch A:</source>
        <translation>Kamerton A:</translation>
    </message>
    <message>
        <source>Set the concert pitch that is used to calculate all note frequencies.</source>
        <translation>Ustaw kamerton (wysokość dźwięku A), z którego są obliczane częstotliwości wszystkich nut.</translation>
    </message>
    <message>
        <source>Notation System:</source>
        <translation>System notacji:</translation>
    </message>
    <message>
        <source>Select the notation system for the piano keys and note names.</source>
        <translation>Wybierz system notacji dla klawiszy fortepianu i nazw nut.</translation>
    </message>
    <message>
        <source>draw note frequencies on analyzer view background</source>
        <translation>rysuj częstotliwości nut w tle widoku analizy</translation>
    </message>
    <message>
        <source>Display lines that correspond to each well-tempered tone.</source>
        <translation>Wyświetla linie odpowiadające dźwiękom stroju równomiernie temperowanego.</translation>
    </message>
    <message>
        <source>Color by Frequency</source>
        <translation>Koloruj według częstotliwości</translation>
    </message>
    <message>
        <source>Pitch Line</source>
        <translation>Linia wysokości dźwięku</translation>
    </message>
    <message>
        <source>Piano Labels</source>
        <translation>Opisy klawiszy</translation>
    </message>
    <message>
        <source>Staff View Notes</source>
        <translation>Nuty na pięciolinii</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Suwaki</translation>
    </message>
    <message>
        <source>Frequency Colormap:</source>
        <translation>Mapa kolorów częstotliwości:</translation>
    </message>
    <message>
        <source>Octave Start:</source>
        <translation>Początek oktawy:</translation>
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
        <translation>Nic nie zostało przechwycone: żaden z wybranych paneli nie jest widoczny.</translation>
    </message>
</context>
<context>
    <name>SearchBoxEdit</name>
    <message>
        <source>  &lt;search Markers&gt;</source>
        <translation>  &lt;szukaj znaczników&gt;</translation>
    </message>
</context>
<context>
    <name>SearchListBox</name>
    <message>
        <source>Marker texts</source>
        <translation>Teksty znaczników</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nazwy plików</translation>
    </message>
</context>
<context>
    <name>SendSupportRequestDialog</name>
    <message>
        <source>Send Support Request</source>
        <translation>Wyślij zgłoszenie do pomocy technicznej</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Send a message to &lt;span style=&quot; font-weight:600;&quot;&gt;Talvik Software&lt;/span&gt; along with your current &lt;a href=&quot;#settings&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;settings&lt;br/&gt;&lt;/span&gt;&lt;/a&gt;and &lt;a href=&quot;#logfile&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;log file&lt;/span&gt;&lt;/a&gt; of %1 to provide diagnostic information.&lt;/p&gt;&lt;p&gt;Please enter your name and contact email address, and a description&lt;br/&gt;of your problem, suggestion, or question.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wyślij wiadomość do &lt;span style=&quot; font-weight:600;&quot;&gt;Talvik Software&lt;/span&gt; wraz z bieżącymi &lt;a href=&quot;#settings&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;ustawieniami&lt;br/&gt;&lt;/span&gt;&lt;/a&gt;i &lt;a href=&quot;#logfile&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;plikiem dziennika&lt;/span&gt;&lt;/a&gt; programu %1, aby przekazać informacje diagnostyczne.&lt;/p&gt;&lt;p&gt;Podaj swoje imię i nazwisko, adres e-mail do kontaktu oraz opis&lt;br/&gt;problemu, sugestii lub pytania.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your message (Optional):&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Twoja wiadomość (opcjonalnie):&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Send crash report</source>
        <translation>Wyślij raport o awarii</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;%1 quit unexpectedly&lt;/h3&gt;&lt;p&gt;Please send a report to &lt;span style=&quot; font-weight:600;&quot;&gt;Talvik Software&lt;/span&gt; to help us fix this problem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Program %1 nieoczekiwanie zakończył działanie&lt;/h3&gt;&lt;p&gt;Wyślij raport do &lt;span style=&quot; font-weight:600;&quot;&gt;Talvik Software&lt;/span&gt;, aby pomóc nam usunąć ten problem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The %1 log file could not be found. Please run %2 again and try to reproduce the problem that you want to report to support. Then run this tool again.</source>
        <translation>Nie znaleziono pliku dziennika programu %1. Uruchom ponownie %2 i spróbuj odtworzyć problem, który chcesz zgłosić pomocy technicznej. Następnie ponownie uruchom to narzędzie.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Nieprawidłowe dane</translation>
    </message>
    <message>
        <source>The %1 field is empty. Please enter your %2.</source>
        <translation>Pole „%1” jest puste. Podaj: %2.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>imię i nazwisko</translation>
    </message>
    <message>
        <source>email</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>adres e-mail</translation>
    </message>
    <message>
        <source>The email address you entered is invalid. Please enter a valid email address.</source>
        <translation>Podany adres e-mail jest nieprawidłowy. Wpisz prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>These fields and files will be sent to the support service of Talvik Software:</source>
        <translation>Do pomocy technicznej Talvik Software zostaną wysłane te pola i pliki:</translation>
    </message>
    <message>
        <source>%1: the file %2 (%3 bytes)
</source>
        <translation>%1: plik %2 (bajtów: %3)
</translation>
    </message>
    <message>
        <source>Your home folder and user name are replaced in what is sent. Send now?</source>
        <translation>Twój folder domowy i nazwa użytkownika są w wysyłanych danych zastępowane. Wysłać teraz?</translation>
    </message>
    <message>
        <source>Send Error</source>
        <translation>Błąd wysyłania</translation>
    </message>
    <message>
        <source>No support server is configured in this build; nothing was sent.</source>
        <translation>W tej wersji programu nie skonfigurowano serwera pomocy technicznej; nic nie wysłano.</translation>
    </message>
    <message>
        <source>the support server address is no valid HTTPS host</source>
        <translation>adres serwera pomocy technicznej nie jest prawidłowym hostem HTTPS</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>serwer odpowiedział kodem stanu %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Your support request was successfully sent, thank you.</source>
        <translation>Zgłoszenie do pomocy technicznej zostało wysłane. Dziękujemy.</translation>
    </message>
    <message>
        <source>&lt;qt&gt;There was an error sending the support request. Please check that you are connected to the internet and try again. If this error persists please email </source>
        <translation>&lt;qt&gt;Wystąpił błąd podczas wysyłania zgłoszenia do pomocy technicznej. Sprawdź, czy masz połączenie z internetem, i spróbuj ponownie. Jeśli błąd będzie się powtarzał, napisz na adres </translation>
    </message>
    <message>
        <source>.&lt;br/&gt;&lt;br/&gt;&lt;i&gt;Error msg (%1).&lt;/i&gt;&lt;/qt&gt;</source>
        <translation>.&lt;br/&gt;&lt;br/&gt;&lt;i&gt;Komunikat błędu (%1).&lt;/i&gt;&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The report sends the &lt;a href=&quot;#crashreport&quot;&gt;crash report&lt;/a&gt;, the &lt;a href=&quot;#logfile&quot;&gt;log file&lt;/a&gt; and your &lt;a href=&quot;#settings&quot;&gt;settings&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zgłoszenie zawiera &lt;a href=&quot;#crashreport&quot;&gt;raport o awarii&lt;/a&gt;, &lt;a href=&quot;#logfile&quot;&gt;plik dziennika&lt;/a&gt; i Twoje &lt;a href=&quot;#settings&quot;&gt;ustawienia&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 KiB</source>
        <translation>odpowiedź serwera jest większa niż %1 KiB</translation>
    </message>
    <message>
        <source>The crash report is stored on this computer at:
%1</source>
        <translation>Raport o awarii jest zapisany na tym komputerze w:
%1</translation>
    </message>
    <message>
        <source>This build of %1 cannot send reports: it has no support server.
Nothing leaves this computer.</source>
        <translation>Ta wersja programu %1 nie może wysyłać raportów: nie ma serwera pomocy technicznej.
Nic nie opuszcza tego komputera.</translation>
    </message>
    <message>
        <source>This build of %1 cannot send reports: it has no support server.
Nothing leaves this computer; you may send the files yourself to %2.</source>
        <translation>Ta wersja programu %1 nie może wysyłać raportów: nie ma serwera pomocy technicznej.
Nic nie opuszcza tego komputera; możesz sam wysłać pliki na adres %2.</translation>
    </message>
    <message>
        <source>Nothing is sent until you press Send.</source>
        <translation>Nic nie zostanie wysłane, dopóki nie klikniesz „Wyślij”.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>When you send, your name and e-mail address are kept
in this program&apos;s settings for the next report.</source>
        <translation>Przy wysyłaniu Twoje imię i adres e-mail zostają zachowane
w ustawieniach programu na potrzeby następnego raportu.</translation>
    </message>
</context>
<context>
    <name>SetSelectionDialog</name>
    <message>
        <source>Set Selection</source>
        <translation>Ustaw zaznaczenie</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Długość:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Częstotliwość:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Okres:</translation>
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
        <translation>Ustaw rozmiar okna</translation>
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
        <translation>Własny:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
</context>
<context>
    <name>SliderData</name>
    <message>
        <source>ERROR: The file %1 is too large to be a slider layout file.</source>
        <translation>BŁĄD: Plik %1 jest zbyt duży, aby mógł być plikiem układu suwaków.</translation>
    </message>
    <message>
        <source>ERROR: The file %1 is not a slider layout file.</source>
        <translation>BŁĄD: Plik %1 nie jest plikiem układu suwaków.</translation>
    </message>
    <message>
        <source>ERROR: The slider layout asks for %1 lines, more than %2 in all.</source>
        <translation>BŁĄD: Układ suwaków wymaga %1 linii, więcej niż łącznie %2.</translation>
    </message>
    <message>
        <source>ERROR: The slider layout holds more than %1 sliders in one list.</source>
        <translation>BŁĄD: Układ suwaków zawiera ponad %1 suwaków na jednej liście.</translation>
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
        <translation>Pokaż suwaki</translation>
    </message>
    <message>
        <source>If checked, sliders will be shown on top of the spectrogram and spectrum.&lt;br/&gt;If unchecked, the sliders still exist, but won&apos;t be displayed.</source>
        <translation>Po zaznaczeniu suwaki są wyświetlane na spektrogramie i widmie.&lt;br/&gt;Po odznaczeniu suwaki nadal istnieją, ale nie są wyświetlane.</translation>
    </message>
    <message>
        <source>fixate sliders on screen</source>
        <translation>przypnij suwaki do ekranu</translation>
    </message>
    <message>
        <source>If enabled, sliders will be fixated on the screen, even while the recording is scrolled.&lt;br/&gt;If disabled, sliders will be placed at specific times in the recording.</source>
        <translation>Po włączeniu suwaki pozostają przypięte do ekranu, także podczas przewijania nagrania.&lt;br/&gt;Po wyłączeniu suwaki są umieszczane w określonych miejscach nagrania.</translation>
    </message>
    <message>
        <source>Number of overtone sliders:</source>
        <translation>Liczba suwaków alikwotów:</translation>
    </message>
    <message>
        <source>Number of overtone sliders</source>
        <translation>Liczba suwaków alikwotów</translation>
    </message>
    <message>
        <source>Rovarezi Slider Labels</source>
        <translation>Opisy Rovarezi Sliders</translation>
    </message>
    <message>
        <source>hide middle labels</source>
        <translation>Ukryj środkowe opisy</translation>
    </message>
    <message>
        <source>If checked, only the fundamental and highest harmonic of a slider will be shown with notename and frequency.&lt;br/&gt;The other harmonics will only have their number shown.</source>
        <translation>Po zaznaczeniu nazwą nuty i częstotliwością są opisane tylko ton podstawowy i najwyższa harmoniczna suwaka.&lt;br/&gt;Pozostałe harmoniczne mają tylko swój numer.</translation>
    </message>
    <message>
        <source>If set, the sliders in the analyzer view will be made transparent so that the spectrogram underneath can shine through.&lt;br/&gt;&lt;span style=&quot;color:red&quot;&gt;&lt;b&gt;Caution:&lt;/b&gt; this can be slow on older computers.&lt;/span&gt;</source>
        <translation>Po włączeniu suwaki w widoku analizy są przezroczyste, tak że widać spod nich spektrogram.&lt;br/&gt;&lt;span style=&quot;color:red&quot;&gt;&lt;b&gt;Uwaga:&lt;/b&gt; na starszych komputerach może to działać wolno.&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Przezroczystość:</translation>
    </message>
    <message>
        <source>undertone octaves only</source>
        <translation>tylko podtony oktawowe</translation>
    </message>
    <message>
        <source>When set, show only those undertones that are an octave of the fundamental.</source>
        <translation>Po zaznaczeniu pokazywane są tylko te podtony, które są oktawami tonu podstawowego.</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>Przyciąganie</translation>
    </message>
    <message>
        <source>no snapping</source>
        <translation>bez przyciągania</translation>
    </message>
    <message>
        <source>Disable all snapping when moving sliders.</source>
        <translation>Wyłącza przyciąganie przy przesuwaniu suwaków.</translation>
    </message>
    <message>
        <source>snap to nearest musical note</source>
        <translation>przyciągaj do najbliższej nuty</translation>
    </message>
    <message>
        <source>If set, sliders can only be moved on well-tempered tones.&lt;br/&gt;Hold ALT while moving sliders to reverse snapping behavior temporarily.</source>
        <translation>Po włączeniu suwaki można przesuwać tylko po dźwiękach stroju równomiernie temperowanego.&lt;br/&gt;Przytrzymaj ALT podczas przesuwania suwaków, aby chwilowo odwrócić przyciąganie.</translation>
    </message>
    <message>
        <source>snap to nearest peak in spectrum</source>
        <translation>przyciągaj do najbliższego szczytu widma</translation>
    </message>
    <message>
        <source>When moving sliders, snap to the nearest spectral peak in the current recording at the current cursor pos.</source>
        <translation>Przy przesuwaniu suwaków przyciąga do najbliższego szczytu widma bieżącego nagrania w położeniu kursora.</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>highlight note borders</source>
        <translation>wyróżniaj granice nut</translation>
    </message>
    <message>
        <source>Draw the borders between notes in a brighter color for better visibility during editing.</source>
        <translation>Rysuje granice między nutami jaśniejszym kolorem, aby były lepiej widoczne podczas edycji.</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>play sliders during playback</source>
        <translation>odtwarzaj suwaki podczas odtwarzania</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slider Playback&lt;/b&gt;&lt;br/&gt;Play sliders during playback of the recording.&lt;br/&gt;This only works for sliders that are bound to the recording, and not for sliders that are fixated on the screen.&lt;br/&gt;&lt;br/&gt;Select top labels (highest overtone) and fundamental label to be played with the checkboxes below.</source>
        <translation>&lt;b&gt;Odtwarzanie suwaków&lt;/b&gt;&lt;br/&gt;Odtwarza suwaki podczas odtwarzania nagrania.&lt;br/&gt;Działa to tylko dla suwaków związanych z nagraniem, a nie dla suwaków przypiętych do ekranu.&lt;br/&gt;&lt;br/&gt;Poniższymi polami wyboru zaznacz, czy mają być odtwarzane górne opisy (najwyższy alikwot) i opis tonu podstawowego.</translation>
    </message>
    <message>
        <source>play top labels</source>
        <translation>odtwarzaj górne opisy</translation>
    </message>
    <message>
        <source>If enabled, when clicking on the fundamental tone of an overtone slider, the highest tone will be played together with the fundmental.</source>
        <translation>Po włączeniu kliknięcie tonu podstawowego suwaka alikwotów odtwarza razem z nim także najwyższy ton.</translation>
    </message>
    <message>
        <source>play bottom labels</source>
        <translation>odtwarzaj dolne opisy</translation>
    </message>
    <message>
        <source>If enabled, play the slider of the first harmonic (the fundamental) during slider playback.</source>
        <translation>Po włączeniu podczas odtwarzania suwaków odtwarzany jest suwak pierwszej harmonicznej (tonu podstawowego).</translation>
    </message>
    <message>
        <source>play multiple sliders in stereo</source>
        <translation>odtwarzaj kilka suwaków w stereo</translation>
    </message>
    <message>
        <source>If enabled, play multiple slider in stereo. For example, if there are four sliders, the left two sliders will be played by the left channel, and the right two sliders will be played by the right channel.&lt;br/&gt;
If not enabled, all sliders will be played together in mono.</source>
        <translation>Po włączeniu kilka suwaków jest odtwarzanych w stereo. Na przykład przy czterech suwakach dwa lewe są odtwarzane w lewym kanale, a dwa prawe w prawym.&lt;br/&gt;
Po wyłączeniu wszystkie suwaki są odtwarzane razem w mono.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Ćwiczenie</translation>
    </message>
    <message>
        <source>set single slider when playing tones in other view</source>
        <translation>ustaw pojedynczy suwak przy graniu tonów w innym widoku</translation>
    </message>
    <message>
        <source>This allows to practice single tones taken from a longer piece.&lt;br/&gt; When two views are active, and one view has only a single slider, clicking on a slider in the other view, or on the piano, will set the fundamental for the single slider.</source>
        <translation>Pozwala ćwiczyć pojedyncze dźwięki wybrane z dłuższego utworu.&lt;br/&gt; Gdy aktywne są dwa widoki, a jeden z nich ma tylko jeden suwak, kliknięcie suwaka w drugim widoku lub na klawiaturze fortepianu ustawia ton podstawowy tego pojedynczego suwaka.</translation>
    </message>
</context>
<context>
    <name>SoundFile</name>
    <message>
        <source>The file &apos;%1&apos; claims %2 channels.</source>
        <translation>Plik „%1” deklaruje liczbę kanałów: %2.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; claims a sample rate of %2 Hz.</source>
        <translation>Plik „%1” deklaruje częstotliwość próbkowania %2 Hz.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; claims a negative length.</source>
        <translation>Plik „%1” deklaruje ujemną długość.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds %2 data, not what its extension .%3 says.</source>
        <translation>Plik „%1” zawiera dane %2, a nie to, na co wskazuje jego rozszerzenie .%3.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is shorter than its header says: only the audio it holds is opened.</source>
        <translation>Plik „%1” jest krótszy, niż podaje jego nagłówek: otwierany jest tylko zawarty w nim dźwięk.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is truncated or damaged: its audio cannot be read.</source>
        <translation>Plik „%1” jest obcięty lub uszkodzony: nie można odczytać jego dźwięku.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is truncated: it holds no audio data, though its header says it does.</source>
        <translation>Plik „%1” jest obcięty: nie zawiera danych dźwiękowych, choć jego nagłówek podaje, że je zawiera.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is longer than its header says: all the audio it holds is opened.</source>
        <translation>Plik „%1” jest dłuższy, niż podaje jego nagłówek: otwierany jest cały zawarty w nim dźwięk.</translation>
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
        <translation>Pozostało %.1f %s (%s)</translation>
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
        <translation>%d godz. i %d min</translation>
    </message>
    <message>
        <source>1 hour and %d minutes</source>
        <translation>1 godz. i %d min</translation>
    </message>
    <message>
        <source>%d minutes</source>
        <translation>%d min</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 bitów</translation>
    </message>
    <message>
        <source>24 Bit</source>
        <translation>24 bity</translation>
    </message>
    <message>
        <source>32 Bit Integer</source>
        <translation>32 bity, całkowite</translation>
    </message>
    <message>
        <source>32 Bit Float</source>
        <translation>32 bity, zmiennoprzecinkowe</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;File:&lt;/b&gt;&lt;br/&gt;%s&lt;b&gt;%s&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Sampling Rate:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%i Hz&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bits:  &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s   &lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Channels:     &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s   &lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Length:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s (%s Frames)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Size:  &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Plik:&lt;/b&gt;&lt;br/&gt;%s&lt;b&gt;%s&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Częstotliwość próbkowania:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%i Hz&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bity:  &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s   &lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Kanały:     &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s   &lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Długość:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s (ramek: %s)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Rozmiar:  &lt;/b&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;%s&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete %s - %s</source>
        <translation>Usuń %s – %s</translation>
    </message>
    <message>
        <source>Crop to %s - %s</source>
        <translation>Przytnij do %s – %s</translation>
    </message>
    <message>
        <source>Cut %s - %s</source>
        <translation>Wytnij %s – %s</translation>
    </message>
    <message>
        <source>Copy %s - %s</source>
        <translation>Kopiuj %s – %s</translation>
    </message>
    <message>
        <source>Paste at %s</source>
        <translation>Wklej w %s</translation>
    </message>
    <message>
        <source>Paste over %s - %s</source>
        <translation>Wklej w miejsce %s – %s</translation>
    </message>
    <message>
        <source>Record %s - %s</source>
        <translation>Nagraj %s – %s</translation>
    </message>
    <message>
        <source>take %d</source>
        <translation>ujęcie %d</translation>
    </message>
    <message>
        <source>Silence %s - %s</source>
        <translation>Cisza %s – %s</translation>
    </message>
    <message>
        <source>Normalize %s - %s</source>
        <translation>Normalizuj %s – %s</translation>
    </message>
    <message>
        <source>Apply spectral filter %s - %s</source>
        <translation>Zastosuj filtr widmowy %s – %s</translation>
    </message>
    <message>
        <source>Fade in %s - %s</source>
        <translation>Stopniowe zgłaśnianie %s – %s</translation>
    </message>
    <message>
        <source>Fade out %s - %s</source>
        <translation>Stopniowe wyciszanie %s – %s</translation>
    </message>
    <message>
        <source>Insert silence at %s</source>
        <translation>Wstaw ciszę w %s</translation>
    </message>
    <message>
        <source>Insert generated sound at %s</source>
        <translation>Wstaw wygenerowany dźwięk w %s</translation>
    </message>
    <message>
        <source>Insert generated sound</source>
        <translation>Wstaw wygenerowany dźwięk</translation>
    </message>
    <message>
        <source>Sound %d</source>
        <translation>Dźwięk %d</translation>
    </message>
    <message>
        <source>Normalize sound</source>
        <translation>Normalizuj dźwięk</translation>
    </message>
    <message>
        <source>File Description</source>
        <translation>Opis pliku</translation>
    </message>
    <message>
        <source>Change marker text</source>
        <translation>Zmień tekst znacznika</translation>
    </message>
    <message>
        <source>Add new marker</source>
        <translation>Dodaj nowy znacznik</translation>
    </message>
    <message>
        <source>Delete selected marker(s)</source>
        <translation>Usuń zaznaczone znaczniki</translation>
    </message>
    <message>
        <source>Merge selected markers</source>
        <translation>Scal zaznaczone znaczniki</translation>
    </message>
    <message>
        <source>Insert overtone slider</source>
        <translation>Wstaw suwak alikwotów</translation>
    </message>
    <message>
        <source>Delete overtone slider</source>
        <translation>Usuń suwak alikwotów</translation>
    </message>
    <message>
        <source>Delete selected overtone sliders</source>
        <translation>Usuń zaznaczone suwaki alikwotów</translation>
    </message>
    <message>
        <source>Change overtone slider pitch</source>
        <translation>Zmień wysokość suwaka alikwotów</translation>
    </message>
    <message>
        <source>Move overtone slider</source>
        <translation>Przesuń suwak alikwotów</translation>
    </message>
    <message>
        <source>Resize overtone slider</source>
        <translation>Zmień rozmiar suwaka alikwotów</translation>
    </message>
    <message>
        <source>Space overtone sliders evenly</source>
        <translation>Rozmieść suwaki alikwotów równomiernie</translation>
    </message>
    <message>
        <source>Change number of overtones</source>
        <translation>Zmień liczbę alikwotów</translation>
    </message>
    <message>
        <source>Change number of undertones</source>
        <translation>Zmień liczbę podtonów</translation>
    </message>
    <message>
        <source>Create Sliders from Analysis</source>
        <translation>Utwórz suwaki z analizy</translation>
    </message>
    <message>
        <source>The source file and the target file have different channel numbers or sampling rates;
and pasting across those files is not yet supported.
For example; you cannot paste from a stereo to a mono file and vice versa.</source>
        <translation>Plik źródłowy i plik docelowy mają różną liczbę kanałów lub różne częstotliwości próbkowania;
wklejanie między takimi plikami nie jest jeszcze obsługiwane.
Na przykład nie można wkleić z pliku stereo do pliku mono i odwrotnie.</translation>
    </message>
    <message>
        <source>There is not enough display memory to create a window of this size.
Close other applications or lower your screen resolution.

Yes; this beta version uses a lot of display memory.
This will be still be improved.</source>
        <translation>Za mało pamięci grafiki, aby utworzyć okno tej wielkości.
Zamknij inne programy lub zmniejsz rozdzielczość ekranu.

Tak; ta wersja beta zużywa dużo pamięci grafiki.
Zostanie to jeszcze poprawione.</translation>
    </message>
    <message>
        <source>Cannot open file because it is too large.</source>
        <translation>Nie można otworzyć pliku, bo jest za duży.</translation>
    </message>
    <message>
        <source>Cannot open file with more than 2 channels. Supported formats are currently only mono and stereo.</source>
        <translation>Nie można otworzyć pliku z więcej niż 2 kanałami. Obecnie obsługiwane są tylko formaty mono i stereo.</translation>
    </message>
    <message>
        <source>The file svMetaData.db comes from an earlier beta version of this software and does not work with this version. Please delete or rename the file. If it already holds important data, we can upgrade it for you by hand.</source>
        <translation>Plik svMetaData.db pochodzi z wcześniejszej wersji beta tego programu i nie jest zgodny z tą wersją. Usuń go lub zmień jego nazwę. Jeśli są w nim już ważne dane, możemy je zaktualizować ręcznie.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>Loading file into memory</source>
        <translation>Wczytywanie pliku do pamięci</translation>
    </message>
    <message>
        <source>Encoding compressed file</source>
        <translation>Kodowanie pliku skompresowanego</translation>
    </message>
    <message>
        <source>Cannot start playback because there is no playback device.</source>
        <translation>Nie można rozpocząć odtwarzania, bo nie ma urządzenia odtwarzającego.</translation>
    </message>
    <message>
        <source>Cannot record because there are no recording devices present.</source>
        <translation>Nie można nagrywać, bo nie ma żadnego urządzenia nagrywającego.</translation>
    </message>
    <message>
        <source>Downloading video</source>
        <translation>Pobieranie filmu</translation>
    </message>
    <message>
        <source>Writing file contents to disk</source>
        <translation>Zapisywanie zawartości pliku na dysk</translation>
    </message>
    <message>
        <source>Decoding compressed file</source>
        <translation>Dekodowanie pliku skompresowanego</translation>
    </message>
    <message>
        <source>Loading peak data</source>
        <translation>Wczytywanie danych szczytowych</translation>
    </message>
    <message>
        <source>%s-%s / %i-%i Hz; %s</source>
        <translation>%s–%s / %i–%i Hz; %s</translation>
    </message>
    <message>
        <source>Imported Profile</source>
        <translation>Zaimportowany profil</translation>
    </message>
    <message>
        <source>many components</source>
        <translation>wiele składników</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Skala częstotliwości</translation>
    </message>
    <message>
        <source>Time Zoom</source>
        <translation>Powiększenie czasu</translation>
    </message>
    <message>
        <source>Analyzer View</source>
        <translation>Widok analizy</translation>
    </message>
    <message>
        <source>Inner Window Layout</source>
        <translation>Układ okna wewnętrznego</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Paski narzędzi</translation>
    </message>
    <message>
        <source>All user settings</source>
        <translation>Wszystkie ustawienia użytkownika</translation>
    </message>
    <message>
        <source>Spectrum Colormap</source>
        <translation>Mapa kolorów widma</translation>
    </message>
    <message>
        <source>Fonts and Colors</source>
        <translation>Czcionki i kolory</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiaturowe</translation>
    </message>
    <message>
        <source>Slider Settings</source>
        <translation>Ustawienia suwaków</translation>
    </message>
    <message>
        <source>Slider Layout</source>
        <translation>Układ suwaków</translation>
    </message>
    <message>
        <source>Rulers and Filters</source>
        <translation>Linie pomocnicze i filtry</translation>
    </message>
    <message>
        <source>Analyzer Settings</source>
        <translation>Ustawienia analizatora</translation>
    </message>
    <message>
        <source>Fundamental Ranges</source>
        <translation>Zakresy częstotliwości podstawowej</translation>
    </message>
    <message>
        <source>Analysis View</source>
        <translation>Widok analizy</translation>
    </message>
    <message>
        <source>Aux Window Layout</source>
        <translation>Układ okien pomocniczych</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Natężenie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nuta</translation>
    </message>
    <message>
        <source>no MIDI input</source>
        <translation>brak wejścia MIDI</translation>
    </message>
    <message>
        <source>no MIDI output</source>
        <translation>brak wyjścia MIDI</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Wysokość dźwięku:</translation>
    </message>
    <message>
        <source>Cursor:</source>
        <translation>Kursor:</translation>
    </message>
    <message>
        <source>Spectral Peaks</source>
        <translation>Szczyty widma</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Time Position:&lt;/strong&gt; </source>
        <translation>&lt;strong&gt;Położenie w czasie:&lt;/strong&gt; </translation>
    </message>
    <message>
        <source>&lt;strong&gt;Selection:&lt;/strong&gt; </source>
        <translation>&lt;strong&gt;Zaznaczenie:&lt;/strong&gt; </translation>
    </message>
    <message>
        <source>&lt;strong&gt;Length:&lt;/strong&gt; %.3fs</source>
        <translation>&lt;strong&gt;Długość:&lt;/strong&gt; %.3fs</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Period:&lt;/strong&gt; %.3fs (&lt;strong&gt;Frequency:&lt;/strong&gt; %.2f Hz)</source>
        <translation>&lt;strong&gt;Okres:&lt;/strong&gt; %.3fs (&lt;strong&gt;Częstotliwość:&lt;/strong&gt; %.2f Hz)</translation>
    </message>
    <message>
        <source>Long-Term Average Spectrum of&lt;br/&gt;&lt;strong&gt;Marker&lt;/strong&gt;  </source>
        <translation>Długoczasowe widmo uśrednione&lt;br/&gt;&lt;strong&gt;znacznika&lt;/strong&gt;  </translation>
    </message>
    <message>
        <source>Planetary Tone</source>
        <translation>Ton planetarny</translation>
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
        <translation>stereo zmiksowane</translation>
    </message>
    <message>
        <source>left stereo channel</source>
        <translation>lewy kanał stereo</translation>
    </message>
    <message>
        <source>right stereo channel</source>
        <translation>prawy kanał stereo</translation>
    </message>
    <message>
        <source>Audio left; EGG right</source>
        <translation>Dźwięk lewy; EGG prawy</translation>
    </message>
    <message>
        <source>EGG left; Audio right</source>
        <translation>EGG lewy; dźwięk prawy</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Wyświetl %1</translation>
    </message>
    <message>
        <source>Record %1</source>
        <translation>Nagraj %1</translation>
    </message>
    <message>
        <source>Select temp folder</source>
        <translation>Wybierz folder tymczasowy</translation>
    </message>
    <message>
        <source>The selected temp folder &apos;%s&apos; does not exist.
Would you like to create it?</source>
        <translation>Wybrany folder tymczasowy „%s” nie istnieje.
Czy chcesz go utworzyć?</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%s&apos;. Please select another folder.</source>
        <translation>Nie można utworzyć folderu „%s”. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>The selected recording format is not supported by your soundcard.
Please select a different format.</source>
        <translation>Wybrany format nagrywania nie jest obsługiwany przez kartę dźwiękową.
Wybierz inny format.</translation>
    </message>
    <message>
        <source>Pure Sine Wave</source>
        <translation>Czysta sinusoida</translation>
    </message>
    <message>
        <source>Piano;Acoustic Grand Piano;Bright Acoustic Piano;Electric Grand Piano;Honky-Tonk Piano;Electric Piano 1;Electric Piano 2;Harpsichord;Clavi;Chromatic Percussion;Celesta;Glockenspiel;Music Box;Vibraphone;Marimba;Xylophone;Tubular Bells;Dulcimer;Organs;Drawbar Organ;Percussive Organ;Rock Organ;Church Organ;Reed Organ;Accordion;Harmonica;Tango Accordion;Guitars;Acoustic Guitar (nylon);Acoustic Guitar (steel);Electric Guitar (jazz);Electric Guitar (clean);Electric Guitar (muted);Overdriven Guitar;Distortion Guitar;Guitar Harmonics;Basses;Acoustic Bass;Electric Bass (finger);Electric Bass (pick);Fretless Bass;Slap Bass 1;Slap Bass 2;Synth Bass 1;Synth Bass 2;Strings;Violin;Viola;Cello;Contrabass;Tremolo Strings;Pizzicato Strings;Orchestral Harp;Timpani;Ensemble;String Ensemble 1;String Ensemble 2;SynthStrings 1;SynthStrings 2;Choir Aahs;Voice Oohs;Synth Voice;Orchestra Hit;Brass;Trumpet;Trombone;Tuba;Muted Trumpet;French Horn;Brass Section;SynthBrass 1;SynthBrass 2;Reed;Soprano Sax;Alto Sax;Tenor Sax;Baritone Sax;Oboe;English Horn;Bassoon;Clarinet;Pipe;Piccolo;Flute;Recorder;Pan Flute;Blown Bottle;Skakuhachi;Whistle;Ocarina;Synth Lead;Lead 1 (square);Lead 2 (sawtooth);Lead 3 (calliope);Lead 4 (chiff);Lead 5 (charang);Lead 6 (voice);Lead 7 (fifths);Lead 8 (bass+lead);Synth Pad;Pad 1 (new age);Pad 2 (warm);Pad 3 (polysynth);Pad 4 (choir);Pad 5 (bowed);Pad 6 (metallic);Pad 7 (halo);Pad 8 (sweep);Synth Effects;FX 1 (rain);FX 2 (soundtrack);FX 3 (crystal);FX 4 (atmosphere);FX 5 (brightness);FX 6 (goblins);FX 7 (echoes);FX 8 (sci-fi);Ethnic;Sitar;Banjo;Shamisen;Koto;Kalimba;Bagpipe;Fiddle;Shanai;Percussive;Tinkle Bell;Agogo;Steel Drums;Woodblock;Taiko Drum;Melodic Tom;Synth Drum;Reverse Cymbal;Sound Effects;Guitar Fret Noise;Breath Noise;Seashore;Bird Tweet;Telephone Ring;Helicopter;Applause;Gunshot</source>
        <translation>Fortepiany;Fortepian akustyczny;Jasny fortepian akustyczny;Fortepian elektryczny;Pianino honky-tonk;Pianino elektryczne 1;Pianino elektryczne 2;Klawesyn;Klawinet;Perkusja chromatyczna;Czelesta;Dzwonki;Pozytywka;Wibrafon;Marimba;Ksylofon;Dzwony rurowe;Cymbały;Organy;Organy Hammonda;Organy perkusyjne;Organy rockowe;Organy kościelne;Fisharmonia;Akordeon;Harmonijka ustna;Bandoneon;Gitary;Gitara akustyczna (nylon);Gitara akustyczna (stal);Gitara elektryczna (jazz);Gitara elektryczna (czysta);Gitara elektryczna (tłumiona);Gitara przesterowana (overdrive);Gitara przesterowana (distortion);Flażolety gitarowe;Basy;Gitara basowa akustyczna;Gitara basowa (palce);Gitara basowa (kostka);Gitara basowa bezprogowa;Bas slap 1;Bas slap 2;Bas syntezatorowy 1;Bas syntezatorowy 2;Smyczki;Skrzypce;Altówka;Wiolonczela;Kontrabas;Smyczki tremolo;Smyczki pizzicato;Harfa;Kotły;Zespoły;Zespół smyczkowy 1;Zespół smyczkowy 2;Smyczki syntezatorowe 1;Smyczki syntezatorowe 2;Chór „aa”;Głos „uu”;Głos syntezatorowy;Uderzenie orkiestry;Instrumenty dęte blaszane;Trąbka;Puzon;Tuba;Trąbka z tłumikiem;Waltornia;Sekcja dęta blaszana;Blacha syntezatorowa 1;Blacha syntezatorowa 2;Instrumenty stroikowe;Saksofon sopranowy;Saksofon altowy;Saksofon tenorowy;Saksofon barytonowy;Obój;Rożek angielski;Fagot;Klarnet;Flety;Piccolo;Flet;Flet prosty;Fletnia Pana;Dmuchana butelka;Shakuhachi;Gwizdek;Okaryna;Syntezator – melodia;Lead 1 (prostokąt);Lead 2 (piła);Lead 3 (kaliope);Lead 4 (chiff);Lead 5 (charang);Lead 6 (głos);Lead 7 (kwinty);Lead 8 (bas + lead);Syntezator – plamy;Pad 1 (new age);Pad 2 (ciepły);Pad 3 (polysynth);Pad 4 (chór);Pad 5 (smyczek);Pad 6 (metaliczny);Pad 7 (aureola);Pad 8 (przestrzeń);Efekty syntezatorowe;FX 1 (deszcz);FX 2 (ścieżka dźwiękowa);FX 3 (kryształ);FX 4 (atmosfera);FX 5 (jasność);FX 6 (gobliny);FX 7 (echa);FX 8 (sci-fi);Instrumenty etniczne;Sitar;Banjo;Shamisen;Koto;Kalimba;Dudy;Skrzypki ludowe;Shehnai;Perkusyjne;Dzwoneczek;Agogo;Steel drum;Wood block;Bęben taiko;Tom melodyczny;Bęben syntezatorowy;Odwrócony talerz;Efekty dźwiękowe;Szum strun gitary;Oddech;Szum morza;Śpiew ptaków;Dzwonek telefonu;Helikopter;Oklaski;Wystrzał</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokątne</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>Hamminga</translation>
    </message>
    <message>
        <source>Hann</source>
        <translation>Hanna</translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation>Blackmana</translation>
    </message>
    <message>
        <source>Nuttal</source>
        <translation>Nuttalla</translation>
    </message>
    <message>
        <source>Blackman-Nuttall</source>
        <translation>Blackmana-Nuttalla</translation>
    </message>
    <message>
        <source>Bartlett</source>
        <translation>Bartletta</translation>
    </message>
    <message>
        <source>Hz (%i points per transform)</source>
        <translation>Hz (%i punktów na transformatę)</translation>
    </message>
    <message>
        <source>updates/s (%.0f ms, %i samples)</source>
        <translation>aktualizacji/s (%.0f ms, %i próbek)</translation>
    </message>
    <message>
        <source>Helmholtz   (C2-C,c-c5, Concert A = a1)</source>
        <translation>Helmholtz   (C2–C, c–c5, kamerton A = a1)</translation>
    </message>
    <message>
        <source>Scientific     (C0-C7, Concert A = A4)</source>
        <translation>Naukowy     (C0–C7, kamerton A = A4)</translation>
    </message>
    <message>
        <source>Piano with 88 Keys (A1-C88, Concert A = A49)</source>
        <translation>Fortepian 88 klawiszy (A1–C88, kamerton A = A49)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Przebieg fali</translation>
    </message>
    <message>
        <source>Waveform uses Decibel</source>
        <translation>Przebieg fali w decybelach</translation>
    </message>
    <message>
        <source>Use symmetric waveform</source>
        <translation>Symetryczny przebieg fali</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skale</translation>
    </message>
    <message>
        <source>Use vertical scale labels</source>
        <translation>Pionowe opisy skal</translation>
    </message>
    <message>
        <source>Show only scale units (such as Hz or dB)</source>
        <translation>Pokazuj tylko jednostki skal (np. Hz lub dB)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Znaczniki</translation>
    </message>
    <message>
        <source>Draw marker heads on timeline</source>
        <translation>Rysuj główki znaczników na osi czasu</translation>
    </message>
    <message>
        <source>Show markers above spectrogram.</source>
        <translation>Pokazuj znaczniki nad spektrogramem.</translation>
    </message>
    <message>
        <source>Initial Time Range (in seconds)</source>
        <translation>Początkowy zakres czasu (w sekundach)</translation>
    </message>
    <message>
        <source>Fixed Timeline Range (in minutes)</source>
        <translation>Stały zakres osi czasu (w minutach)</translation>
    </message>
    <message>
        <source>Initial number of Rovarezi Sliders</source>
        <translation>Początkowa liczba Rovarezi Sliders</translation>
    </message>
    <message>
        <source>Show Timeline on top</source>
        <translation>Oś czasu u góry</translation>
    </message>
    <message>
        <source>Decibel distance for background lines on spectrum</source>
        <translation>Odstęp linii tła widma w decybelach</translation>
    </message>
    <message>
        <source>Decibel range of normalized spectrum</source>
        <translation>Zakres w decybelach widma znormalizowanego</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Insert silence after each take (in seconds)</source>
        <translation>Wstawiaj ciszę po każdym ujęciu (w sekundach)</translation>
    </message>
    <message>
        <source>Automatically start recording when program starts</source>
        <translation>Zaczynaj nagrywanie automatycznie po uruchomieniu programu</translation>
    </message>
    <message>
        <source>Clear recording after this many minutes and start over</source>
        <translation>Czyść nagranie po tylu minutach i zaczynaj od nowa</translation>
    </message>
    <message>
        <source>Signal Generator</source>
        <translation>Generator sygnału</translation>
    </message>
    <message>
        <source>Play signal while recording</source>
        <translation>Odtwarzaj sygnał podczas nagrywania</translation>
    </message>
    <message>
        <source>Wave Output Device</source>
        <translation>Urządzenie wyjściowe audio</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Częstotliwość (Hz)</translation>
    </message>
    <message>
        <source>Signal Phase Ratio</source>
        <translation>Stosunek fazy sygnału</translation>
    </message>
    <message>
        <source>Cursor Lines</source>
        <translation>Linie kursora</translation>
    </message>
    <message>
        <source>Show Time Cursor Line</source>
        <translation>Pokazuj linię kursora czasu</translation>
    </message>
    <message>
        <source>Show Playback Cursor Line</source>
        <translation>Pokazuj linię kursora odtwarzania</translation>
    </message>
    <message>
        <source>Show Frequency Cursor Line</source>
        <translation>Pokazuj linię kursora częstotliwości</translation>
    </message>
    <message>
        <source>Show Intensity Cursor Line</source>
        <translation>Pokazuj linię kursora natężenia</translation>
    </message>
    <message>
        <source>Show time range on crosshair</source>
        <translation>Pokazuj zakres czasu na celowniku</translation>
    </message>
    <message>
        <source>Vowel Chart</source>
        <translation>Wykres samogłosek</translation>
    </message>
    <message>
        <source>fR1 Min (Hz)</source>
        <translation>fR1 min. (Hz)</translation>
    </message>
    <message>
        <source>fR1 Max (Hz)</source>
        <translation>fR1 maks. (Hz)</translation>
    </message>
    <message>
        <source>fR2 Min (Hz)</source>
        <translation>fR2 min. (Hz)</translation>
    </message>
    <message>
        <source>fR2 Max (Hz)</source>
        <translation>fR2 maks. (Hz)</translation>
    </message>
    <message>
        <source>Scale Mode</source>
        <translation>Tryb skali</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>liniowa</translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarytmiczna</translation>
    </message>
    <message>
        <source>Show harmonic vowels</source>
        <translation>Pokazuj samogłoski harmoniczne</translation>
    </message>
    <message>
        <source>Audio Performance</source>
        <translation>Wydajność dźwięku</translation>
    </message>
    <message>
        <source>Enable WASAPI Audio API</source>
        <translation>Włącz interfejs dźwięku WASAPI</translation>
    </message>
    <message>
        <source>Recording Latency (ms)</source>
        <translation>Opóźnienie nagrywania (ms)</translation>
    </message>
    <message>
        <source>File Playback Latency (ms)</source>
        <translation>Opóźnienie odtwarzania plików (ms)</translation>
    </message>
    <message>
        <source>Fade-In/Out Duration (ms)</source>
        <translation>Czas zgłaśniania/wyciszania (ms)</translation>
    </message>
    <message>
        <source>Tone Generator</source>
        <translation>Generator tonów</translation>
    </message>
    <message>
        <source>Sampling Rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Playback Latency (ms)</source>
        <translation>Opóźnienie odtwarzania (ms)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Reopen last session at startup</source>
        <translation>Przy uruchomieniu otwieraj ostatnią sesję</translation>
    </message>
    <message>
        <source>Number of uncompressed files to cache</source>
        <translation>Liczba nieskompresowanych plików w pamięci podręcznej</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Poziom rejestrowania w dzienniku</translation>
    </message>
    <message>
        <source>Input Level Meter</source>
        <translation>Wskaźnik poziomu wejścia</translation>
    </message>
    <message>
        <source>Enable monitoring</source>
        <translation>Włącz odsłuch</translation>
    </message>
    <message>
        <source>Displayed range (in dB)</source>
        <translation>Wyświetlany zakres (w dB)</translation>
    </message>
    <message>
        <source>Max. updates per second</source>
        <translation>Maks. liczba aktualizacji na sekundę</translation>
    </message>
    <message>
        <source>Peak History (seconds)</source>
        <translation>Historia szczytów (w sekundach)</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation> – grubość</translation>
    </message>
    <message>
        <source>SliderLabel</source>
        <translation>Opis suwaka</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klawiatura fortepianu</translation>
    </message>
    <message>
        <source>StaffView</source>
        <translation>Pięciolinia</translation>
    </message>
    <message>
        <source>PitchDisplay</source>
        <translation>Wyświetlanie wysokości dźwięku</translation>
    </message>
    <message>
        <source>Harmonic Vowels</source>
        <translation>Samogłoski harmoniczne</translation>
    </message>
    <message>
        <source>EGG Display</source>
        <translation>Wyświetlanie EGG</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Odtwarzane</translation>
    </message>
    <message>
        <source>PlaybackPositionLine</source>
        <translation>Linia pozycji odtwarzania</translation>
    </message>
    <message>
        <source>TimeCursorLine</source>
        <translation>Linia kursora czasu</translation>
    </message>
    <message>
        <source>SelectionLine</source>
        <translation>Linia zaznaczenia</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>EmptyBackground</source>
        <translation>Tło puste</translation>
    </message>
    <message>
        <source>SelectedBackground</source>
        <translation>Tło zaznaczenia</translation>
    </message>
    <message>
        <source>SpectrumLine</source>
        <translation>Linia widma</translation>
    </message>
    <message>
        <source>SpectrumFill</source>
        <translation>Wypełnienie widma</translation>
    </message>
    <message>
        <source>UnfilteredSpectrumLine</source>
        <translation>Linia widma niefiltrowanego</translation>
    </message>
    <message>
        <source>AverageSpectrumLine</source>
        <translation>Linia widma uśrednionego</translation>
    </message>
    <message>
        <source>PitchLine</source>
        <translation>Linia wysokości dźwięku</translation>
    </message>
    <message>
        <source>PitchText</source>
        <translation>Tekst wysokości dźwięku</translation>
    </message>
    <message>
        <source>TemperedLine</source>
        <translation>Linia stroju temperowanego</translation>
    </message>
    <message>
        <source>IntensityLine</source>
        <translation>Linia natężenia</translation>
    </message>
    <message>
        <source>MeanPitchLine</source>
        <translation>Linia średniej wysokości dźwięku</translation>
    </message>
    <message>
        <source>Waveform Display</source>
        <translation>Wyświetlanie przebiegu fali</translation>
    </message>
    <message>
        <source>OszillogramLine</source>
        <translation>Linia oscylogramu</translation>
    </message>
    <message>
        <source>TimeRulerMinMax</source>
        <translation>Min./maks. na linijce czasu</translation>
    </message>
    <message>
        <source>TimeRulerRMS</source>
        <translation>RMS na linijce czasu</translation>
    </message>
    <message>
        <source>WaveViewMinMax</source>
        <translation>Min./maks. w widoku fali</translation>
    </message>
    <message>
        <source>WaveViewRMS</source>
        <translation>RMS w widoku fali</translation>
    </message>
    <message>
        <source>TimeRulerBackground</source>
        <translation>Tło linijki czasu</translation>
    </message>
    <message>
        <source>WaveformBackground</source>
        <translation>Tło przebiegu fali</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Pięciolinia</translation>
    </message>
    <message>
        <source>Range Rovarezi</source>
        <translation>Zakres Rovarezi</translation>
    </message>
    <message>
        <source>Range Voice</source>
        <translation>Zakres głosu</translation>
    </message>
    <message>
        <source>StaffViewBackground</source>
        <translation>Tło pięciolinii</translation>
    </message>
    <message>
        <source>StaffViewFont</source>
        <translation>Czcionka pięciolinii</translation>
    </message>
    <message>
        <source>StaffViewFont2</source>
        <translation>Czcionka pięciolinii 2</translation>
    </message>
    <message>
        <source>Rovarezi Sliders</source>
        <translation>Rovarezi Sliders</translation>
    </message>
    <message>
        <source>LabelBackground</source>
        <translation>Tło opisu</translation>
    </message>
    <message>
        <source>FundamentalLabelBackground</source>
        <translation>Tło opisu tonu podstawowego</translation>
    </message>
    <message>
        <source>LabelText</source>
        <translation>Tekst opisu</translation>
    </message>
    <message>
        <source>NormalLine</source>
        <translation>Linia zwykła</translation>
    </message>
    <message>
        <source>OctaveLine</source>
        <translation>Linia oktawy</translation>
    </message>
    <message>
        <source>MatchingLine</source>
        <translation>Linia dopasowania</translation>
    </message>
    <message>
        <source>SizerHandleFill</source>
        <translation>Wypełnienie uchwytu rozmiaru</translation>
    </message>
    <message>
        <source>ActiveHandleFill</source>
        <translation>Wypełnienie aktywnego uchwytu</translation>
    </message>
    <message>
        <source>SizerHandleFrame</source>
        <translation>Ramka uchwytu rozmiaru</translation>
    </message>
    <message>
        <source>NoteBoundary</source>
        <translation>Granica nuty</translation>
    </message>
    <message>
        <source>HighlightedNoteBoundary</source>
        <translation>Wyróżniona granica nuty</translation>
    </message>
    <message>
        <source>RulerLine</source>
        <translation>Linia pomocnicza</translation>
    </message>
    <message>
        <source>FrequencyFilter</source>
        <translation>Filtr częstotliwości</translation>
    </message>
    <message>
        <source>DisabledFrequencyFilter</source>
        <translation>Wyłączony filtr częstotliwości</translation>
    </message>
    <message>
        <source>File Markers</source>
        <translation>Znaczniki pliku</translation>
    </message>
    <message>
        <source>FileMarkerText</source>
        <translation>Tekst znacznika pliku</translation>
    </message>
    <message>
        <source>Automatic Marker Colors</source>
        <translation>Kolory znaczników automatycznych</translation>
    </message>
    <message>
        <source>AutoMarker</source>
        <translation>Znacznik automatyczny</translation>
    </message>
    <message>
        <source>AutoMarkerEdgeLine</source>
        <translation>Krawędź znacznika automatycznego</translation>
    </message>
    <message>
        <source>PointMarker</source>
        <translation>Znacznik punktowy</translation>
    </message>
    <message>
        <source>PointMarkerEdgeLine</source>
        <translation>Krawędź znacznika punktowego</translation>
    </message>
    <message>
        <source>RangeMarker</source>
        <translation>Znacznik zakresu</translation>
    </message>
    <message>
        <source>RangeMarkerEdgeLine</source>
        <translation>Krawędź znacznika zakresu</translation>
    </message>
    <message>
        <source>SelectedMarkerEdgeLine</source>
        <translation>Krawędź zaznaczonego znacznika</translation>
    </message>
    <message>
        <source>Marker View</source>
        <translation>Widok znaczników</translation>
    </message>
    <message>
        <source>MarkerViewBackground</source>
        <translation>Tło widoku znaczników</translation>
    </message>
    <message>
        <source>MarkerViewText</source>
        <translation>Tekst widoku znaczników</translation>
    </message>
    <message>
        <source>MarkerViewGroupText</source>
        <translation>Tekst grupy w widoku znaczników</translation>
    </message>
    <message>
        <source>Scale Views</source>
        <translation>Widoki skal</translation>
    </message>
    <message>
        <source>ScaleBackground</source>
        <translation>Tło skali</translation>
    </message>
    <message>
        <source>SelectedScaleBackground</source>
        <translation>Tło zaznaczonej skali</translation>
    </message>
    <message>
        <source>ScaleFont</source>
        <translation>Czcionka skali</translation>
    </message>
    <message>
        <source>ScaleTicks</source>
        <translation>Podziałka skali</translation>
    </message>
    <message>
        <source>ScaleCenterLine</source>
        <translation>Linia środkowa skali</translation>
    </message>
    <message>
        <source>TimeRangeSlider</source>
        <translation>Suwak zakresu czasu</translation>
    </message>
    <message>
        <source>WindowDivider</source>
        <translation>Rozdzielacz okien</translation>
    </message>
    <message>
        <source>VowelChartBackground</source>
        <translation>Tło wykresu samogłosek</translation>
    </message>
    <message>
        <source>VowelChartInvalidBackground</source>
        <translation>Tło nieprawidłowego obszaru wykresu samogłosek</translation>
    </message>
    <message>
        <source>CursorLine</source>
        <translation>Linia kursora</translation>
    </message>
    <message>
        <source>BackgroundLine</source>
        <translation>Linia tła</translation>
    </message>
    <message>
        <source>Auxiliary Windows</source>
        <translation>Okna pomocnicze</translation>
    </message>
    <message>
        <source>Aux Background</source>
        <translation>Tło okna pomocniczego</translation>
    </message>
    <message>
        <source>Aux Row Background</source>
        <translation>Tło wiersza okna pomocniczego</translation>
    </message>
    <message>
        <source>Aux Font</source>
        <translation>Czcionka okna pomocniczego</translation>
    </message>
    <message>
        <source>WhiteKeys</source>
        <translation>Białe klawisze</translation>
    </message>
    <message>
        <source>BlackKeys</source>
        <translation>Czarne klawisze</translation>
    </message>
    <message>
        <source>KeyText</source>
        <translation>Tekst klawiszy</translation>
    </message>
    <message>
        <source>Vibrato</source>
        <translation>Wibrato</translation>
    </message>
    <message>
        <source>VibratoRateLine</source>
        <translation>Linia częstotliwości wibrata</translation>
    </message>
    <message>
        <source>VibratoExtentLine</source>
        <translation>Linia rozpiętości wibrata</translation>
    </message>
    <message>
        <source>Shortterm Audio EGG</source>
        <translation>Krótkoczasowy dźwięk i EGG</translation>
    </message>
    <message>
        <source>ShortTermAudioEGG Background</source>
        <translation>Tło krótkoczasowego dźwięku i EGG</translation>
    </message>
    <message>
        <source>EGGandAudioLine</source>
        <translation>Linia EGG i dźwięku</translation>
    </message>
    <message>
        <source>DerivativeLine</source>
        <translation>Linia pochodnej</translation>
    </message>
    <message>
        <source>DEGGMinimumLine</source>
        <translation>Linia minimum dEGG</translation>
    </message>
    <message>
        <source>DEGGMaximumLine</source>
        <translation>Linia maksimum dEGG</translation>
    </message>
    <message>
        <source>MeasurementLine</source>
        <translation>Linia pomiaru</translation>
    </message>
    <message>
        <source>CriterionLevelLine</source>
        <translation>Linia poziomu kryterialnego</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historia EGG</translation>
    </message>
    <message>
        <source>EGG History Background</source>
        <translation>Tło historii EGG</translation>
    </message>
    <message>
        <source>CQHistoryLine</source>
        <translation>Linia historii CQ</translation>
    </message>
    <message>
        <source>DEGGMinimumHistoryLine</source>
        <translation>Linia historii minimum dEGG</translation>
    </message>
    <message>
        <source>DEGGMaximumHistoryLine</source>
        <translation>Linia historii maksimum dEGG</translation>
    </message>
    <message>
        <source>Image Export</source>
        <translation>Eksport obrazu</translation>
    </message>
    <message>
        <source>ExportAreaFrameLine</source>
        <translation>Ramka obszaru eksportu</translation>
    </message>
    <message>
        <source>WindowCornerBackground</source>
        <translation>Tło narożnika okna</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Note Combo Low</source>
        <translation>Najniższa nuta (lista)</translation>
    </message>
    <message>
        <source>Note Combo High</source>
        <translation>Najwyższa nuta (lista)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>LoadedFileInfo</source>
        <translation>Informacje o wczytanym pliku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystkie</translation>
    </message>
    <message>
        <source>Save Slider Layout</source>
        <translation>Zapisz układ suwaków</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Eksportuj obraz</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Eksportuj dane</translation>
    </message>
    <message>
        <source>Screenshot Hotkey</source>
        <translation>Skrót zrzutu ekranu</translation>
    </message>
    <message>
        <source>Export Data Hotkey</source>
        <translation>Skrót eksportu danych</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Crop to selection</source>
        <translation>Przytnij do zaznaczenia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Select Visible</source>
        <translation>Zaznacz widoczne</translation>
    </message>
    <message>
        <source>Select Add Left</source>
        <translation>Rozszerz zaznaczenie w lewo</translation>
    </message>
    <message>
        <source>Select Add Right</source>
        <translation>Rozszerz zaznaczenie w prawo</translation>
    </message>
    <message>
        <source>Set selection</source>
        <translation>Ustaw zaznaczenie</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Anuluj zaznaczenie</translation>
    </message>
    <message>
        <source>Lock selection</source>
        <translation>Blokuj zaznaczenie</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Normalizuj</translation>
    </message>
    <message>
        <source>FadeIn</source>
        <translation>Stopniowe zgłaśnianie</translation>
    </message>
    <message>
        <source>FadeOut</source>
        <translation>Stopniowe wyciszanie</translation>
    </message>
    <message>
        <source>Replace with silence</source>
        <translation>Zastąp ciszą</translation>
    </message>
    <message>
        <source>Insert silence</source>
        <translation>Wstaw ciszę</translation>
    </message>
    <message>
        <source>Reinsert silence</source>
        <translation>Wstaw ponownie ciszę</translation>
    </message>
    <message>
        <source>Generate sound</source>
        <translation>Generuj dźwięk</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom to fit selection</source>
        <translation>Powiększ do zaznaczenia</translation>
    </message>
    <message>
        <source>Zoom out fully</source>
        <translation>Pomniejsz całkowicie</translation>
    </message>
    <message>
        <source>Center on reticule</source>
        <translation>Wyśrodkuj na celowniku</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>Piano View</source>
        <translation>Klawiatura fortepianu</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>FileMarkerList</source>
        <translation>Lista plików / znaczników</translation>
    </message>
    <message>
        <source>VowelChart</source>
        <translation>Wykres samogłosek</translation>
    </message>
    <message>
        <source>AnalysisView</source>
        <translation>Widok analizy</translation>
    </message>
    <message>
        <source>Waveform Time Scale</source>
        <translation>Skala czasu przebiegu fali</translation>
    </message>
    <message>
        <source>Spectrum Intensity Scale</source>
        <translation>Skala natężenia widma</translation>
    </message>
    <message>
        <source>Spectrogram Time Scale</source>
        <translation>Skala czasu spektrogramu</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>Przywróć domyślny układ okien</translation>
    </message>
    <message>
        <source>Delete All Rulers</source>
        <translation>Usuń wszystkie linie pomocnicze</translation>
    </message>
    <message>
        <source>Toggle Language</source>
        <translation>Przełącz język</translation>
    </message>
    <message>
        <source>Reload Language</source>
        <translation>Wczytaj ponownie język</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Dodaj filtr</translation>
    </message>
    <message>
        <source>Delete All Filters</source>
        <translation>Usuń wszystkie filtry</translation>
    </message>
    <message>
        <source>Enable Realtime Preview</source>
        <translation>Włącz podgląd na żywo</translation>
    </message>
    <message>
        <source>Apply Filters Permanently</source>
        <translation>Zastosuj filtry na stałe</translation>
    </message>
    <message>
        <source>Filter Additively</source>
        <translation>Filtruj addytywnie</translation>
    </message>
    <message>
        <source>Filter Subtractively</source>
        <translation>Filtruj subtraktywnie</translation>
    </message>
    <message>
        <source>Create Spectrum Filters</source>
        <translation>Utwórz filtry z widma</translation>
    </message>
    <message>
        <source>Add and edit Marker</source>
        <translation>Dodaj i edytuj znacznik</translation>
    </message>
    <message>
        <source>Add Marker</source>
        <translation>Dodaj znacznik</translation>
    </message>
    <message>
        <source>Add Range Marker</source>
        <translation>Dodaj znacznik zakresu</translation>
    </message>
    <message>
        <source>Add Thumb up Marker</source>
        <translation>Dodaj znacznik „kciuk w górę”</translation>
    </message>
    <message>
        <source>Add Thumb down Marker</source>
        <translation>Dodaj znacznik „kciuk w dół”</translation>
    </message>
    <message>
        <source>Delete Marker</source>
        <translation>Usuń znacznik</translation>
    </message>
    <message>
        <source>Go To Previous Marker</source>
        <translation>Przejdź do poprzedniego znacznika</translation>
    </message>
    <message>
        <source>Go To Next Marker</source>
        <translation>Przejdź do następnego znacznika</translation>
    </message>
    <message>
        <source>Zoom To Previous Marker</source>
        <translation>Powiększ do poprzedniego znacznika</translation>
    </message>
    <message>
        <source>Zoom To Next Marker</source>
        <translation>Powiększ do następnego znacznika</translation>
    </message>
    <message>
        <source>Merge Markers</source>
        <translation>Scal znaczniki</translation>
    </message>
    <message>
        <source>Search Markers</source>
        <translation>Szukaj znaczników</translation>
    </message>
    <message>
        <source>Edit Current Marker</source>
        <translation>Edytuj bieżący znacznik</translation>
    </message>
    <message>
        <source>Edit File Description</source>
        <translation>Edytuj opis pliku</translation>
    </message>
    <message>
        <source>Zoom to Current Marker</source>
        <translation>Powiększ do bieżącego znacznika</translation>
    </message>
    <message>
        <source>Activate Marker 1</source>
        <translation>Aktywuj znacznik 1</translation>
    </message>
    <message>
        <source>Activate Marker 2</source>
        <translation>Aktywuj znacznik 2</translation>
    </message>
    <message>
        <source>Activate Marker 3</source>
        <translation>Aktywuj znacznik 3</translation>
    </message>
    <message>
        <source>Activate Marker 4</source>
        <translation>Aktywuj znacznik 4</translation>
    </message>
    <message>
        <source>Activate Marker 5</source>
        <translation>Aktywuj znacznik 5</translation>
    </message>
    <message>
        <source>Activate Marker 6</source>
        <translation>Aktywuj znacznik 6</translation>
    </message>
    <message>
        <source>Activate Marker 7</source>
        <translation>Aktywuj znacznik 7</translation>
    </message>
    <message>
        <source>Activate Marker 8</source>
        <translation>Aktywuj znacznik 8</translation>
    </message>
    <message>
        <source>Activate Marker 9</source>
        <translation>Aktywuj znacznik 9</translation>
    </message>
    <message>
        <source>Activate Marker 10</source>
        <translation>Aktywuj znacznik 10</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Rewind to start of file</source>
        <translation>Przewiń do początku pliku</translation>
    </message>
    <message>
        <source>Rewind to start</source>
        <translation>Przewiń do początku</translation>
    </message>
    <message>
        <source>Rewind page</source>
        <translation>Przewiń o stronę wstecz</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Przewiń wstecz</translation>
    </message>
    <message>
        <source>Play and Stop</source>
        <translation>Odtwarzaj i zatrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Przewiń do przodu</translation>
    </message>
    <message>
        <source>Forward page</source>
        <translation>Przewiń o stronę do przodu</translation>
    </message>
    <message>
        <source>Forward to end</source>
        <translation>Przewiń do końca</translation>
    </message>
    <message>
        <source>Forward to end of file</source>
        <translation>Przewiń do końca pliku</translation>
    </message>
    <message>
        <source>Replay last take</source>
        <translation>Odtwórz ostatnie ujęcie</translation>
    </message>
    <message>
        <source>UseVideo</source>
        <translation>Użyj wideo</translation>
    </message>
    <message>
        <source>Loop playback</source>
        <translation>Odtwarzanie w pętli</translation>
    </message>
    <message>
        <source>Play Selected Tones</source>
        <translation>Odtwarzaj wybrane tony</translation>
    </message>
    <message>
        <source>Stop Playing Tones</source>
        <translation>Zatrzymaj odtwarzanie tonów</translation>
    </message>
    <message>
        <source>Deselect all Tones</source>
        <translation>Odznacz wszystkie tony</translation>
    </message>
    <message>
        <source>ProfileManager</source>
        <translation>Menedżer profili</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Increase input volume</source>
        <translation>Zwiększ głośność wejścia</translation>
    </message>
    <message>
        <source>Decrease input volume</source>
        <translation>Zmniejsz głośność wejścia</translation>
    </message>
    <message>
        <source>Increase output volume</source>
        <translation>Zwiększ głośność wyjścia</translation>
    </message>
    <message>
        <source>Decrease output volume</source>
        <translation>Zmniejsz głośność wyjścia</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Go To Previous Frame</source>
        <translation>Przejdź do poprzedniej klatki</translation>
    </message>
    <message>
        <source>Go To Next Frame</source>
        <translation>Przejdź do następnej klatki</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>NewWindowOnCurrentSelection</source>
        <translation>Nowe okno z bieżącym zaznaczeniem</translation>
    </message>
    <message>
        <source>Tile horizontally</source>
        <translation>Ułóż poziomo</translation>
    </message>
    <message>
        <source>Tile vertically</source>
        <translation>Ułóż pionowo</translation>
    </message>
    <message>
        <source>Maximize current window</source>
        <translation>Maksymalizuj bieżące okno</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Zamknij wszystkie</translation>
    </message>
    <message>
        <source>Close all but active</source>
        <translation>Zamknij wszystkie oprócz aktywnego</translation>
    </message>
    <message>
        <source>Show Sliders</source>
        <translation>Pokaż suwaki</translation>
    </message>
    <message>
        <source>Insert Rovarezi Slider</source>
        <translation>Wstaw suwak Rovarezi</translation>
    </message>
    <message>
        <source>Use Note Transcription Tool</source>
        <translation>Użyj narzędzia transkrypcji nut</translation>
    </message>
    <message>
        <source>Fix Sliders on Screen</source>
        <translation>Przypnij suwaki do ekranu</translation>
    </message>
    <message>
        <source>Toggle Spectrum</source>
        <translation>Przełącz widmo</translation>
    </message>
    <message>
        <source>Toggle Spectrogram</source>
        <translation>Przełącz spektrogram</translation>
    </message>
    <message>
        <source>Toggle Pitch</source>
        <translation>Przełącz wysokość dźwięku</translation>
    </message>
    <message>
        <source>Toggle Average Spectrum</source>
        <translation>Przełącz widmo uśrednione</translation>
    </message>
    <message>
        <source>Toggle Normalized Spectrum</source>
        <translation>Przełącz widmo znormalizowane</translation>
    </message>
    <message>
        <source>Disable Analyzer Display</source>
        <translation>Wyłącz wyświetlanie analizy</translation>
    </message>
    <message>
        <source>Show Spectrogram</source>
        <translation>Pokaż spektrogram</translation>
    </message>
    <message>
        <source>Show Spectrum</source>
        <translation>Pokaż widmo</translation>
    </message>
    <message>
        <source>Show Spectrogram and Spectrum</source>
        <translation>Pokaż spektrogram i widmo</translation>
    </message>
    <message>
        <source>Linear Scale</source>
        <translation>Skala liniowa</translation>
    </message>
    <message>
        <source>Log Scale</source>
        <translation>Skala logarytmiczna</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Skala pionowa</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Skala pozioma</translation>
    </message>
    <message>
        <source>Show Notename</source>
        <translation>Pokaż nazwę nuty</translation>
    </message>
    <message>
        <source>Show Frequency</source>
        <translation>Pokaż częstotliwość</translation>
    </message>
    <message>
        <source>Use sharp accidental</source>
        <translation>Używaj krzyżyków</translation>
    </message>
    <message>
        <source>Transparent Sliders</source>
        <translation>Przezroczyste suwaki</translation>
    </message>
    <message>
        <source>Snap to tempered</source>
        <translation>Przyciągaj do stroju temperowanego</translation>
    </message>
    <message>
        <source>Draw tempered lines</source>
        <translation>Rysuj linie stroju temperowanego</translation>
    </message>
    <message>
        <source>Option Pages</source>
        <translation>Strony opcji</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Ustawienia nagrywania</translation>
    </message>
    <message>
        <source>Playback Settings</source>
        <translation>Ustawienia odtwarzania</translation>
    </message>
    <message>
        <source>Colormap Editor</source>
        <translation>Edytor map kolorów</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Sliders</source>
        <translation>Suwaki</translation>
    </message>
    <message>
        <source>Quennel</source>
        <translation>Quennel</translation>
    </message>
    <message>
        <source>Quennel Options</source>
        <translation>Opcje Quennel</translation>
    </message>
    <message>
        <source>Display F1</source>
        <translation>Wyświetlaj F1</translation>
    </message>
    <message>
        <source>Display F2</source>
        <translation>Wyświetlaj F2</translation>
    </message>
    <message>
        <source>Display F3</source>
        <translation>Wyświetlaj F3</translation>
    </message>
    <message>
        <source>Display F4</source>
        <translation>Wyświetlaj F4</translation>
    </message>
    <message>
        <source>Display F5</source>
        <translation>Wyświetlaj F5</translation>
    </message>
    <message>
        <source>Display F6</source>
        <translation>Wyświetlaj F6</translation>
    </message>
    <message>
        <source>Display F7</source>
        <translation>Wyświetlaj F7</translation>
    </message>
    <message>
        <source>Display F8</source>
        <translation>Wyświetlaj F8</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Raise Criterion Level</source>
        <translation>Podnieś poziom kryterialny</translation>
    </message>
    <message>
        <source>Lower Criterion Level</source>
        <translation>Obniż poziom kryterialny</translation>
    </message>
    <message>
        <source>Scroll EGG Audio Left</source>
        <translation>Przewiń dźwięk EGG w lewo</translation>
    </message>
    <message>
        <source>Scroll EGG Audio Right</source>
        <translation>Przewiń dźwięk EGG w prawo</translation>
    </message>
    <message>
        <source>File Export</source>
        <translation>Eksport pliku</translation>
    </message>
    <message>
        <source>Save As Wav</source>
        <translation>Zapisz jako WAV</translation>
    </message>
    <message>
        <source>Save As Flac</source>
        <translation>Zapisz jako FLAC</translation>
    </message>
    <message>
        <source>Save As Ogg</source>
        <translation>Zapisz jako Ogg</translation>
    </message>
    <message>
        <source>Save As Mp3</source>
        <translation>Zapisz jako MP3</translation>
    </message>
    <message>
        <source>Save As Mp4 Video</source>
        <translation>Zapisz jako film MP4</translation>
    </message>
    <message>
        <source>Send Email As Ogg</source>
        <translation>Wyślij e-mailem jako Ogg</translation>
    </message>
    <message>
        <source>Send Email As Mp3</source>
        <translation>Wyślij e-mailem jako MP3</translation>
    </message>
    <message>
        <source>Save Copy As Ogg</source>
        <translation>Zapisz kopię jako Ogg</translation>
    </message>
    <message>
        <source>Save Copy As Mp3</source>
        <translation>Zapisz kopię jako MP3</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>SelectProfile00</source>
        <translation>Wybierz profil 00</translation>
    </message>
    <message>
        <source>SelectProfile01</source>
        <translation>Wybierz profil 01</translation>
    </message>
    <message>
        <source>SelectProfile02</source>
        <translation>Wybierz profil 02</translation>
    </message>
    <message>
        <source>SelectProfile03</source>
        <translation>Wybierz profil 03</translation>
    </message>
    <message>
        <source>SelectProfile04</source>
        <translation>Wybierz profil 04</translation>
    </message>
    <message>
        <source>SelectProfile05</source>
        <translation>Wybierz profil 05</translation>
    </message>
    <message>
        <source>SelectProfile06</source>
        <translation>Wybierz profil 06</translation>
    </message>
    <message>
        <source>SelectProfile07</source>
        <translation>Wybierz profil 07</translation>
    </message>
    <message>
        <source>SelectProfile08</source>
        <translation>Wybierz profil 08</translation>
    </message>
    <message>
        <source>SelectProfile09</source>
        <translation>Wybierz profil 09</translation>
    </message>
    <message>
        <source>SelectProfile10</source>
        <translation>Wybierz profil 10</translation>
    </message>
    <message>
        <source>SelectProfile11</source>
        <translation>Wybierz profil 11</translation>
    </message>
    <message>
        <source>SelectProfile12</source>
        <translation>Wybierz profil 12</translation>
    </message>
    <message>
        <source>SelectProfile13</source>
        <translation>Wybierz profil 13</translation>
    </message>
    <message>
        <source>SelectProfile14</source>
        <translation>Wybierz profil 14</translation>
    </message>
    <message>
        <source>SelectProfile15</source>
        <translation>Wybierz profil 15</translation>
    </message>
    <message>
        <source>SelectProfile16</source>
        <translation>Wybierz profil 16</translation>
    </message>
    <message>
        <source>SelectProfile17</source>
        <translation>Wybierz profil 17</translation>
    </message>
    <message>
        <source>SelectProfile18</source>
        <translation>Wybierz profil 18</translation>
    </message>
    <message>
        <source>SelectProfile19</source>
        <translation>Wybierz profil 19</translation>
    </message>
    <message>
        <source>SelectProfile20</source>
        <translation>Wybierz profil 20</translation>
    </message>
    <message>
        <source>SelectProfile21</source>
        <translation>Wybierz profil 21</translation>
    </message>
    <message>
        <source>SelectProfile22</source>
        <translation>Wybierz profil 22</translation>
    </message>
    <message>
        <source>SelectProfile23</source>
        <translation>Wybierz profil 23</translation>
    </message>
    <message>
        <source>SelectProfile24</source>
        <translation>Wybierz profil 24</translation>
    </message>
    <message>
        <source>SelectProfile25</source>
        <translation>Wybierz profil 25</translation>
    </message>
    <message>
        <source>SelectProfile26</source>
        <translation>Wybierz profil 26</translation>
    </message>
    <message>
        <source>SelectProfile27</source>
        <translation>Wybierz profil 27</translation>
    </message>
    <message>
        <source>SelectProfile28</source>
        <translation>Wybierz profil 28</translation>
    </message>
    <message>
        <source>SelectProfile29</source>
        <translation>Wybierz profil 29</translation>
    </message>
    <message>
        <source>SelectProfile30</source>
        <translation>Wybierz profil 30</translation>
    </message>
    <message>
        <source>SelectProfile31</source>
        <translation>Wybierz profil 31</translation>
    </message>
    <message>
        <source>SelectProfile32</source>
        <translation>Wybierz profil 32</translation>
    </message>
    <message>
        <source>SelectProfile33</source>
        <translation>Wybierz profil 33</translation>
    </message>
    <message>
        <source>SelectProfile34</source>
        <translation>Wybierz profil 34</translation>
    </message>
    <message>
        <source>SelectProfile35</source>
        <translation>Wybierz profil 35</translation>
    </message>
    <message>
        <source>SelectProfile36</source>
        <translation>Wybierz profil 36</translation>
    </message>
    <message>
        <source>SelectProfile37</source>
        <translation>Wybierz profil 37</translation>
    </message>
    <message>
        <source>SelectProfile38</source>
        <translation>Wybierz profil 38</translation>
    </message>
    <message>
        <source>SelectProfile39</source>
        <translation>Wybierz profil 39</translation>
    </message>
    <message>
        <source>SelectProfile40</source>
        <translation>Wybierz profil 40</translation>
    </message>
    <message>
        <source>SelectProfile41</source>
        <translation>Wybierz profil 41</translation>
    </message>
    <message>
        <source>SelectProfile42</source>
        <translation>Wybierz profil 42</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Czcionki</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Rodzaj koloru</translation>
    </message>
    <message>
        <source>Inner Start</source>
        <translation>Początek wewnętrzny</translation>
    </message>
    <message>
        <source>Inner End</source>
        <translation>Koniec wewnętrzny</translation>
    </message>
    <message>
        <source>Outer Start</source>
        <translation>Początek zewnętrzny</translation>
    </message>
    <message>
        <source>Outer End</source>
        <translation>Koniec zewnętrzny</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source>Rovarezi</source>
        <translation>Rovarezi</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Kolor własny</translation>
    </message>
    <message>
        <source>Range type</source>
        <translation>Rodzaj zakresu</translation>
    </message>
    <message>
        <source>Inner and outer end</source>
        <translation>Koniec wewnętrzny i zewnętrzny</translation>
    </message>
    <message>
        <source>Single frequency</source>
        <translation>Pojedyncza częstotliwość</translation>
    </message>
    <message>
        <source>Single note</source>
        <translation>Pojedyncza nuta</translation>
    </message>
    <message>
        <source>Period plus octave</source>
        <translation>Okres plus oktawa</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Display Singing Voice Ranges</source>
        <translation>Wyświetlaj zakresy głosów śpiewaczych</translation>
    </message>
    <message>
        <source>Display staff lines and clef</source>
        <translation>Wyświetlaj linie pięciolinii i klucz</translation>
    </message>
    <message>
        <source>Cent Radius</source>
        <translation>Promień w centach</translation>
    </message>
    <message>
        <source>Repeat all octaves</source>
        <translation>Powtarzaj we wszystkich oktawach</translation>
    </message>
    <message>
        <source>Show cent distance on Slider labels</source>
        <translation>Pokazuj odległość w centach na opisach suwaków</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktawa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>The hotkey &apos;%s&apos; is already used by the action &apos;%s&apos;.
Do you want to reassign the hotkey to the action &apos;%s&apos;?</source>
        <translation>Skrót klawiszowy „%s” jest już przypisany do czynności „%s”.
Czy przypisać go do czynności „%s”?</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Zapisywanie pliku</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Otwieranie pliku</translation>
    </message>
    <message>
        <source>No Spectral Peaks found.</source>
        <translation>Nie znaleziono szczytów widma.</translation>
    </message>
    <message>
        <source>%.1f updates / second (%.0f ms, %i samples)</source>
        <translation>%.1f aktualizacji na sekundę (%.0f ms, %i próbek)</translation>
    </message>
    <message>
        <source>Internal software synthesizer</source>
        <translation>Wewnętrzny syntezator programowy</translation>
    </message>
    <message>
        <source>File is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>Informacje o pliku</translation>
    </message>
    <message>
        <source>Please change the channel display to &quot;L:Audio R:EGG&quot; or &quot;L:EGG R:Audio&quot; to view EGG content.</source>
        <translation>Zmień wyświetlanie kanałów na „Dźwięk lewy; EGG prawy” albo „EGG lewy; dźwięk prawy”, aby zobaczyć zawartość EGG.</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>Text Viewer</source>
        <translation>Przeglądarka tekstu</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialog</name>
    <message>
        <source>Constant Pitch</source>
        <translation>Stała wysokość</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Pojedynczy krok</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Trójdźwięk durowy</translation>
    </message>
    <message>
        <source>Major scale</source>
        <translation>Gama durowa</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>Trójdźwięk molowy</translation>
    </message>
    <message>
        <source>Minor scale</source>
        <translation>Gama molowa</translation>
    </message>
    <message>
        <source>Fifth + Fourth</source>
        <translation>Kwinta + kwarta</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Interwały</translation>
    </message>
    <message>
        <source>Sweep (linear)</source>
        <translation>Glissando (liniowe)</translation>
    </message>
    <message>
        <source>Sweep (log)</source>
        <translation>Glissando (logarytmiczne)</translation>
    </message>
    <message>
        <source>Semitone steps</source>
        <translation>Kroki półtonowe</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinusoida</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Szum biały</translation>
    </message>
    <message>
        <source>Specify amount:</source>
        <translation>Podaj liczbę:</translation>
    </message>
    <message>
        <source>Up to maximum</source>
        <translation>Do maksimum</translation>
    </message>
    <message>
        <source>Up to frequency:</source>
        <translation>Do częstotliwości:</translation>
    </message>
    <message>
        <source>Harmonic Series</source>
        <translation>Szereg harmoniczny</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Oktawy</translation>
    </message>
    <message>
        <source>Multiply by:</source>
        <translation>Mnożnik:</translation>
    </message>
    <message>
        <source>Fundamental factor:</source>
        <translation>Współczynnik tonu podstawowego:</translation>
    </message>
    <message>
        <source>Tilt (dB/Octave):</source>
        <translation>Nachylenie (dB/oktawę):</translation>
    </message>
    <message>
        <source>Half intensity/Octave</source>
        <translation>Połowa natężenia na oktawę</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add overtones up to this frequency (or half the sampling rate, whichever is lower).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dodaje alikwoty aż do tej częstotliwości (lub do połowy częstotliwości próbkowania, jeśli jest niższa).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Each overtone will have the frequency of its predecessor multiplied by the entered factor. If the factor is 2.0, this is the same as selecting Octaves.&lt;/p&gt;&lt;p&gt;In mathematical terms:&lt;br/&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;factor*frequency(n-1)&lt;/code&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Każdy alikwot ma częstotliwość poprzedniego pomnożoną przez podany współczynnik. Współczynnik 2,0 daje to samo co wybór opcji Oktawy.&lt;/p&gt;&lt;p&gt;Matematycznie:&lt;br/&gt;&lt;code&gt;częstotliwość(n)&amp;nbsp;=&amp;nbsp;współczynnik*częstotliwość(n-1)&lt;/code&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Each overtone will have the frequency of the fundamental, multiplied by a factor and by the number of the overtone. If the factor is 1.0, this will generate the harmonic series. In other words, the factor sets the distance between consecutive overtones.&lt;/p&gt;&lt;p&gt;In mathematical terms:&lt;br/&gt;&lt;code&gt;frequency(n)&amp;nbsp;=&amp;nbsp;n*factor*fundamental&lt;/code&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Każdy alikwot ma częstotliwość tonu podstawowego pomnożoną przez współczynnik i przez numer alikwotu. Współczynnik 1,0 daje szereg harmoniczny. Innymi słowy, współczynnik określa odstęp między kolejnymi alikwotami.&lt;/p&gt;&lt;p&gt;Matematycznie:&lt;br/&gt;&lt;code&gt;częstotliwość(n)&amp;nbsp;=&amp;nbsp;n*współczynnik*ton_podstawowy&lt;/code&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>White Noise (Breathiness):</source>
        <translation>Szum biały (przydechowość):</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Wysokość dźwięku</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Rodzaj:</translation>
    </message>
    <message>
        <source>Smoothness:</source>
        <translation>Płynność:</translation>
    </message>
    <message>
        <source>return to start</source>
        <translation>powrót do początku</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>od:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nuta:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Częstotliwość:</translation>
    </message>
    <message>
        <source>one octave</source>
        <translation>jedna oktawa</translation>
    </message>
    <message>
        <source>Overtones</source>
        <translation>Alikwoty</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Liczba:</translation>
    </message>
    <message>
        <source>Spacing:</source>
        <translation>Odstępy:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplituda:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the fundamental waveform out of which this sound is composed by adding multiple waveforms of this type together.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wybierz podstawowy kształt fali, z którego powstaje ten dźwięk przez zsumowanie wielu przebiegów tego rodzaju.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the amount of white noise in the generated sound. This can simulate breathiness in a voice, or background noise of a recording.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ustaw ilość szumu białego w generowanym dźwięku. Pozwala to symulować przydechowość głosu albo szum tła nagrania.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the movement of the pitch between the &lt;span style=&quot; font-weight:600;&quot;&gt;from&lt;/span&gt; and the &lt;span style=&quot; font-weight:600;&quot;&gt;to&lt;/span&gt; note.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wybierz przebieg wysokości dźwięku między nutą &lt;span style=&quot; font-weight:600;&quot;&gt;od&lt;/span&gt; a nutą &lt;span style=&quot; font-weight:600;&quot;&gt;do&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The &lt;span style=&quot; font-weight:600;&quot;&gt;Smoothness&lt;/span&gt; determines how gradually the pitch changes from one note to the next.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Płynność&lt;/span&gt; określa, jak stopniowo wysokość dźwięku przechodzi od jednej nuty do następnej.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If checked, the pitch will move back to the &lt;span style=&quot; font-weight:600;&quot;&gt;from&lt;/span&gt; note after reaching the &lt;span style=&quot; font-weight:600;&quot;&gt;to&lt;/span&gt; note.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Po zaznaczeniu wysokość dźwięku po osiągnięciu nuty &lt;span style=&quot; font-weight:600;&quot;&gt;do&lt;/span&gt; wraca do nuty &lt;span style=&quot; font-weight:600;&quot;&gt;od&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set note from which the pitch movement starts.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ustaw nutę, od której zaczyna się zmiana wysokości dźwięku.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the note where the pitch movement ends.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ustaw nutę, na której kończy się zmiana wysokości dźwięku.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the frequency where the pitch movement starts.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ustaw częstotliwość, od której zaczyna się zmiana wysokości dźwięku.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the frequency where the pitch movement ends.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ustaw częstotliwość, na której kończy się zmiana wysokości dźwięku.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Zamień „od” i „do”</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If checked, the pitch movement will always span exactly one octave.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Po zaznaczeniu zmiana wysokości dźwięku obejmuje zawsze dokładnie jedną oktawę.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the amount of overtones, which can range from 1 (just the fundamental), to all that fall below the maximum frequency.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Podaj liczbę alikwotów: od 1 (tylko ton podstawowy) do wszystkich leżących poniżej częstotliwości maksymalnej.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The spacing of the overtones determines the distance or the ratio between successive overtones.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Odstępy alikwotów określają odległość lub stosunek częstotliwości między kolejnymi alikwotami.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the change of intensity (in dB) of successive overtones.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Podaj zmianę natężenia (w dB) kolejnych alikwotów.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>dB/Overtone:</source>
        <translation>dB/alikwot:</translation>
    </message>
    <message>
        <source>Waveform:</source>
        <translation>Kształt fali:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the amplitude, or intensity, of successive overtones. The values are measured in decibel (dB). A value of -6 dB halves the amplitude (-3 dB halves the intensity). If the dropoff by octave or overtone is zero, all overtones will have the same intensity. If it is negative, higher overtones will be quieter than the lower ones.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ustaw amplitudę, czyli natężenie, kolejnych alikwotów. Wartości są podawane w decybelach (dB). Wartość -6 dB zmniejsza amplitudę o połowę (-3 dB zmniejsza o połowę natężenie). Jeśli spadek na oktawę lub na alikwot wynosi zero, wszystkie alikwoty mają jednakowe natężenie. Jeśli jest ujemny, wyższe alikwoty są cichsze od niższych.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialog2</name>
    <message>
        <source>Frequency (Pitch)</source>
        <translation>Częstotliwość (wysokość dźwięku)</translation>
    </message>
    <message>
        <source>Irregularity</source>
        <translation>Nieregularność</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;nieregularność&lt;/b&gt; do &lt;b&gt;wysokości dźwięku&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Sine Wave</source>
        <translation>Sinusoida</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;sinusoidę&lt;/b&gt; do &lt;b&gt;wysokości dźwięku&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;gradient&lt;/b&gt; do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;wysokość dźwięku&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;nieregularność&lt;/b&gt; do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;wysokość dźwięku&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;sinusoidę&lt;/b&gt; do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;wysokość dźwięku&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplituda</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;gradient&lt;/b&gt; do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;wysokość dźwięku&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;nieregularność&lt;/b&gt; do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;wysokość dźwięku&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;sinusoidę&lt;/b&gt; do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;wysokość dźwięku&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Amplitude (Volume)</source>
        <translation>Amplituda (głośność)</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;gradient&lt;/b&gt; do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;nieregularność&lt;/b&gt; do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;sinusoidę&lt;/b&gt; do &lt;b&gt;głośności&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;gradient&lt;/b&gt; do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;głośność&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;nieregularność&lt;/b&gt; do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;głośność&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;sinusoidę&lt;/b&gt; do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;głośność&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;gradient&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;gradient&lt;/b&gt; do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;głośność&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply &lt;b&gt;irregularity&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;nieregularność&lt;/b&gt; do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;głośność&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply a &lt;b&gt;sine wave&lt;/b&gt; to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Stosuje &lt;b&gt;sinusoidę&lt;/b&gt; do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;głośność&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Effective Range: %1 Hz to %2 Hz</source>
        <translation>Zakres efektywny: od %1 Hz do %2 Hz</translation>
    </message>
    <message>
        <source>Effective Range: %1 to %2 dB</source>
        <translation>Zakres efektywny: od %1 do %2 dB</translation>
    </message>
    <message>
        <source>Effective Range: %1 to %2 cent</source>
        <translation>Zakres efektywny: od %1 do %2 centów</translation>
    </message>
    <message>
        <source>Apply modifiers to the fundamental frequency&lt;br/&gt;(the pitch) of the generated sound.</source>
        <translation>Stosuje modyfikatory do częstotliwości podstawowej&lt;br/&gt;(wysokości) generowanego dźwięku.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Stosuje modyfikatory do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;wysokość dźwięku&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;pitch&lt;/b&gt;.</source>
        <translation>Stosuje modyfikatory do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;wysokość dźwięku&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Select how the amplitude (the volume) of &lt;br/&gt;the generated sound will be normalized.</source>
        <translation>Wybierz, jak ma być normalizowana amplituda (głośność)&lt;br/&gt;generowanego dźwięku.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;frequency&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Stosuje modyfikatory do &lt;b&gt;częstotliwości&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;głośność&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Apply modifiers to the &lt;b&gt;amplitude&lt;/b&gt; of&lt;br/&gt;the &lt;b&gt;sine wave&lt;/b&gt; applied to the &lt;b&gt;volume&lt;/b&gt;.</source>
        <translation>Stosuje modyfikatory do &lt;b&gt;amplitudy&lt;/b&gt;&lt;br/&gt;&lt;b&gt;sinusoidy&lt;/b&gt; modulującej &lt;b&gt;głośność&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorDialogBase</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Open the online help for the Sound Generator.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Otwiera pomoc online generatora tonów.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Saved Profiles</source>
        <translation>Zapisane profile</translation>
    </message>
    <message>
        <source>Fundamental &amp;&amp; Overtones</source>
        <translation>Ton podstawowy &amp;&amp; alikwoty</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulacja</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; contains resonances that will overwrite your current ones.</source>
        <translation>Profil „%1” zawiera rezonanse, które zastąpią bieżące.</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Zachowaj bieżące</translation>
    </message>
    <message>
        <source>Load from profile</source>
        <translation>Wczytaj z profilu</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Generate Sound</source>
        <translation>Generuj dźwięk</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Przezroczystość:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Load a predefined or saved settings profile.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wczytuje gotowy lub zapisany profil ustawień.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Reload the last selected profile.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ponownie wczytuje ostatnio wybrany profil.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save the current settings into a profile.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zapisuje bieżące ustawienia w profilu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the current profile.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Usuwa bieżący profil.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Make the current profile read-only.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ustawia bieżący profil jako tylko do odczytu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If checked, the Sound Generator will be transparent so that the content behind it can be seen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Po zaznaczeniu generator tonów jest przezroczysty, tak że widać to, co znajduje się za nim.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the amount of transparency for the Sound Generator.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ustaw stopień przezroczystości generatora tonów.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the duration of the generated sound.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Podaj czas trwania generowanego dźwięku.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Generate the sound with the selected parameters and append it to the current recording.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Generuje dźwięk o wybranych parametrach i dołącza go do bieżącego nagrania.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ToneGeneratorModulation</name>
    <message>
        <source>Frequency:</source>
        <translation>Częstotliwość:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>Overtones:</source>
        <translation>Alikwoty:</translation>
    </message>
    <message>
        <source>Lacunarity:</source>
        <translation>Lakunarność:</translation>
    </message>
    <message>
        <source>dB Delta:</source>
        <translation>Różnica dB:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplituda:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Rodzaj:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Przedział:</translation>
    </message>
    <message>
        <source>Modifiers:</source>
        <translation>Modyfikatory:</translation>
    </message>
    <message>
        <source>uncheck all</source>
        <translation>odznacz wszystkie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the modifiers to be applied to the fundamental signal.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wybierz modyfikatory stosowane do sygnału podstawowego.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Frequency of the generated coherent noise.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Częstotliwość generowanego szumu koherentnego.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplitude of the generated noise. This value is the maximum amount by which the target parameter is modified.&lt;br/&gt;Frequency targets will be modified in cents (1 octave=1200 cents).&lt;br/&gt;Amplitude targets will be modified in percent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplituda generowanego szumu. Ta wartość to największa zmiana parametru docelowego.&lt;br/&gt;Parametry częstotliwości są zmieniane w centach (1 oktawa = 1200 centów).&lt;br/&gt;Parametry amplitudy są zmieniane w procentach.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Number of overtones for the noise generator, for example to combine low frequency with high frequency noise.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Liczba alikwotów generatora szumu, na przykład do połączenia szumu o niskiej i wysokiej częstotliwości.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Lacunarity is the frequency ratio of successive overtones (equivalent to the </source>
        <translation>Lakunarność to stosunek częstotliwości kolejnych alikwotów (odpowiada ustawieniu </translation>
    </message>
    <message>
        <source>multiply by</source>
        <translation>Mnożnik</translation>
    </message>
    <message>
        <source> setting for the overtone spacing of the fundamental).</source>
        <translation> w odstępach alikwotów tonu podstawowego).</translation>
    </message>
    <message>
        <source>The intensity reduction, in dB, for each successive overtone. This is equivalent to the </source>
        <translation>Spadek natężenia w dB dla każdego kolejnego alikwotu. Odpowiada to ustawieniu </translation>
    </message>
    <message>
        <source>dB / Rovarezi</source>
        <translation>dB / Rovarezi</translation>
    </message>
    <message>
        <source> setting for the overtone amplitude.</source>
        <translation> amplitudy alikwotów tonu podstawowego.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Frequency of the generated sine wave.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Częstotliwość generowanej sinusoidy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplitude of the generated sine wave. This value is the amount by which the target parameter is modified.&lt;br/&gt;Frequency targets will be modified in cents (1 octave=1200 cents).&lt;br/&gt;Amplitude targets will be modified in percent.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amplituda generowanej sinusoidy. Ta wartość to wielkość zmiany parametru docelowego.&lt;br/&gt;Parametry częstotliwości są zmieniane w centach (1 oktawa = 1200 centów).&lt;br/&gt;Parametry amplitudy są zmieniane w procentach.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select the movement of the gradient curve between the </source>
        <translation>Wybierz przebieg krzywej gradientu między wartością </translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source> and the </source>
        <translation> a wartością </translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source> values.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>return to start</source>
        <translation>powrót do początku</translation>
    </message>
    <message>
        <source>If checked, the gradient curve will move back to the </source>
        <translation>Po zaznaczeniu krzywa gradientu wraca do wartości </translation>
    </message>
    <message>
        <source> value after reaching the </source>
        <translation> po osiągnięciu wartości </translation>
    </message>
    <message>
        <source> value.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>lin</source>
        <translation>lin.</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log.</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>od:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the value where the gradient curve starts.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ustaw wartość, od której zaczyna się krzywa gradientu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the value where the gradient curve ends.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ustaw wartość, na której kończy się krzywa gradientu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Step size:</source>
        <translation>Wielkość kroku:</translation>
    </message>
    <message>
        <source>Swap from and to</source>
        <translation>Zamień „od” i „do”</translation>
    </message>
    <message>
        <source>Normalize before resonance filters</source>
        <translation>Normalizuj przed filtrami rezonansowymi</translation>
    </message>
    <message>
        <source>Normalize after resonance filters</source>
        <translation>Normalizuj po filtrach rezonansowych</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the target level in decibel to which the volume should be normalized.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ustaw poziom docelowy w decybelach, do którego ma być normalizowana głośność.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Compress dynamic range</source>
        <translation>Kompresuj zakres dynamiki</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If checked, the generated audio will be normalized over the given interval.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Po zaznaczeniu wygenerowany dźwięk jest normalizowany w podanym przedziale czasu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the time interval over which the volume should be normalized. A short interval means that the volume will be flattened, while a long interval will preserve the dynamic range.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wybierz przedział czasu, w którym ma być normalizowana głośność. Krótki przedział wyrównuje głośność, a długi zachowuje zakres dynamiki.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Straight line </source>
        <translation>Linia prosta </translation>
    </message>
    <message>
        <source>Bell curve</source>
        <translation>Krzywa dzwonowa</translation>
    </message>
</context>
<context>
    <name>UndoRedoMenu</name>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n action(s)</source>
        <translation>
            <numerusform>%1 %n czynność</numerusform>
            <numerusform>%1 %n czynności</numerusform>
            <numerusform>%1 %n czynności</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>pkexec could not be started</source>
        <translation>nie można uruchomić pkexec</translation>
    </message>
    <message>
        <source>the administrator&apos;s permission was not given</source>
        <translation>nie udzielono uprawnień administratora</translation>
    </message>
    <message>
        <source>the installation failed (exit code %1)</source>
        <translation>instalacja nie powiodła się (kod wyjścia %1)</translation>
    </message>
    <message>
        <source>The update could not be downloaded: no temporary folder.</source>
        <translation>Nie można pobrać aktualizacji: brak folderu tymczasowego.</translation>
    </message>
    <message>
        <source>The update could not be prepared for installation.</source>
        <translation>Nie można przygotować aktualizacji do instalacji.</translation>
    </message>
    <message>
        <source>The update was downloaded and verified, but cannot be installed from here.&lt;br/&gt;Please install %1 with your package manager.</source>
        <translation>Aktualizacja została pobrana i zweryfikowana, ale nie można jej zainstalować z tego miejsca.&lt;br/&gt;Zainstaluj %1 za pomocą menedżera pakietów.</translation>
    </message>
    <message>
        <source>The update was not installed: %1.&lt;br/&gt;Sonvela keeps running.</source>
        <translation>Aktualizacja nie została zainstalowana: %1.&lt;br/&gt;Sonvela działa dalej.</translation>
    </message>
</context>
<context>
    <name>VibratoSettingsDialog</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Vibrato view</source>
        <translation>Widok wibrata</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vibrato view&lt;/b&gt;&lt;br/&gt;Display the vibrato view, which may contain the vibrato rate and/or extent.</source>
        <translation>&lt;b&gt;Widok wibrata&lt;/b&gt;&lt;br/&gt;Wyświetla widok wibrata, który może zawierać częstotliwość i/lub rozpiętość wibrata.</translation>
    </message>
    <message>
        <source>from:</source>
        <translation>od:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Extent</source>
        <translation>Rozpiętość</translation>
    </message>
    <message>
        <source>Show mean pitch</source>
        <translation>Pokaż średnią wysokość dźwięku</translation>
    </message>
    <message>
        <source>Show individual cycles</source>
        <translation>Pokaż poszczególne cykle</translation>
    </message>
    <message>
        <source>Extrapolate half cycles</source>
        <translation>Ekstrapoluj półcykle</translation>
    </message>
    <message>
        <source>Mean interval:</source>
        <translation>Średni interwał:</translation>
    </message>
    <message>
        <source>Peak threshold:</source>
        <translation>Próg szczytu:</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>VideoSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>Nagrywanie:</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Nagrywaj wideo</translation>
    </message>
    <message>
        <source>Camera preview only</source>
        <translation>Tylko podgląd z kamery</translation>
    </message>
    <message>
        <source>Video Input Device:</source>
        <translation>Urządzenie wejściowe wideo:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdzielczość:</translation>
    </message>
    <message>
        <source>Webcam Settings...</source>
        <translation>Ustawienia kamery internetowej...</translation>
    </message>
    <message>
        <source>Portrait Orientation</source>
        <translation>Orientacja pionowa</translation>
    </message>
    <message>
        <source>Show effective recording speed (Frames per Second)</source>
        <translation>Pokazuj rzeczywistą szybkość nagrywania (klatki na sekundę)</translation>
    </message>
</context>
<context>
    <name>VuvidizeZidavEzez</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Zapisać zmiany?</translation>
    </message>
    <message>
        <source>Do you want to save the changes made to %1?</source>
        <translation>Czy chcesz zapisać zmiany wprowadzone w pliku %1?</translation>
    </message>
    <message>
        <source>Wav - uncompressed (*.wav)</source>
        <translation>WAV – bez kompresji (*.wav)</translation>
    </message>
    <message>
        <source>MP3 - lossy compression (*.mp3)</source>
        <translation>MP3 – kompresja stratna (*.mp3)</translation>
    </message>
    <message>
        <source>Flac - lossless compression (*.flac)</source>
        <translation>FLAC – kompresja bezstratna (*.flac)</translation>
    </message>
    <message>
        <source>Ogg - lossy compression (*.ogg *.oga)</source>
        <translation>Ogg – kompresja stratna (*.ogg *.oga)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>The selected file is read-only and cannot be modified.
Please pick a different name.</source>
        <translation>Wybrany plik jest tylko do odczytu i nie można go zmienić.
Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>There was an error saving the file: %1</source>
        <translation>Wystąpił błąd podczas zapisywania pliku: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded</source>
        <translation>Nie można wczytać pliku %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Rovarezi Slider Layout Files (*.sv);;All Files (*.*)</source>
        <translation>Pliki układu Rovarezi Sliders (*.sv);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Plik zmieniony na dysku</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since it was opened or last saved here, by another program or another Sonvela window.

Overwrite it with this version?</source>
        <translation>%1 został zmieniony na dysku od czasu otwarcia lub ostatniego zapisu tutaj – przez inny program lub inne okno Sonvela.

Zastąpić go tą wersją?</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Stopniowe zgłaśnianie</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Stopniowe wyciszanie</translation>
    </message>
    <message>
        <source>Normalize Volume</source>
        <translation>Normalizuj głośność</translation>
    </message>
    <message>
        <source>Replace with Silence</source>
        <translation>Zastąp ciszą</translation>
    </message>
    <message>
        <source>Edit Marker</source>
        <translation>Edytuj znacznik</translation>
    </message>
    <message>
        <source>Marker text:</source>
        <translation>Tekst znacznika:</translation>
    </message>
    <message>
        <source>File Changed by Another Program</source>
        <translation>Plik zmieniony przez inny program</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:FONT_SIZEpt;&quot;&gt;Witamy w programie &lt;strong&gt;APPNAME&lt;/strong&gt;.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Wybierz początkowy układ programu.&lt;br/&gt;Zawsze możesz go później zmienić, klikając &lt;strong&gt;Pomoc / Wybierz układ okien&lt;/strong&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Log Layout&lt;br/&gt;&lt;/span&gt;• Logarithmic Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have same orientation&lt;br/&gt;• Show musical staff, piano, and fundamental pitch line&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Układ logarytmiczny&lt;br/&gt;&lt;/span&gt;• Logarytmiczna skala częstotliwości&lt;br/&gt;• Spektrogram i widmo mają tę samą orientację&lt;br/&gt;• Pokazuje pięciolinię, klawiaturę fortepianu i linię częstotliwości podstawowej&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Lin Layout&lt;br/&gt;&lt;/span&gt;• Linear Frequency Scale&lt;br/&gt;• Spectrogram and Spectrum have different orientations&lt;br/&gt;• Hide staff, piano, and fundamental pitch&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Układ liniowy&lt;br/&gt;&lt;/span&gt;• Liniowa skala częstotliwości&lt;br/&gt;• Spektrogram i widmo mają różne orientacje&lt;br/&gt;• Ukrywa pięciolinię, klawiaturę fortepianu i linię częstotliwości podstawowej&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>WindowTable</name>
    <message>
        <source>Piano</source>
        <translation>Klawiatura fortepianu</translation>
    </message>
    <message>
        <source>Staff View</source>
        <translation>Pięciolinia</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Skala czasu</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>WaveViewScale</source>
        <translation>Skala widoku fali</translation>
    </message>
    <message>
        <source>Intensity Scale</source>
        <translation>Skala natężenia</translation>
    </message>
    <message>
        <source>Frequency Scale</source>
        <translation>Skala częstotliwości</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Przebieg fali</translation>
    </message>
    <message>
        <source>Analyzer Window</source>
        <translation>Okno analizy</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Amplitude Scale</source>
        <translation>Skala amplitudy</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Spectrogram</source>
        <translation>Spektrogram</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Widmo</translation>
    </message>
    <message>
        <source>EGG</source>
        <translation>EGG</translation>
    </message>
    <message>
        <source>EGG History</source>
        <translation>Historia EGG</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Skale</translation>
    </message>
</context>
</TS>
