<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Planner</name>
    <message>
        <source>focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>panel to lens</source>
        <translation>Panel–Objektiv</translation>
    </message>
    <message>
        <source>lens to screen</source>
        <translation>Objektiv–Leinwand</translation>
    </message>
    <message>
        <source>panel to screen</source>
        <translation>Panel–Leinwand</translation>
    </message>
    <message>
        <source>magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>picture diagonal</source>
        <translation>Bilddiagonale</translation>
    </message>
    <message>
        <source>picture width</source>
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>picture height</source>
        <translation>Bildhöhe</translation>
    </message>
    <message>
        <source>panel diagonal</source>
        <translation>Paneldiagonale</translation>
    </message>
    <message>
        <source>panel aspect ratio</source>
        <translation>Seitenverhältnis des Panels</translation>
    </message>
    <message>
        <source>panel resolution</source>
        <translation>Auflösung des Panels</translation>
    </message>
    <message>
        <source>f-number</source>
        <translation>Blendenzahl</translation>
    </message>
    <message>
        <source>nearest screen distance</source>
        <translation>kleinster Leinwandabstand</translation>
    </message>
    <message>
        <source>farthest screen distance</source>
        <translation>größter Leinwandabstand</translation>
    </message>
    <message>
        <source>lamp lumens</source>
        <translation>Lichtstrom der Lampe</translation>
    </message>
    <message>
        <source>transmission of the illumination optics</source>
        <translation>Transmission der Beleuchtungsoptik</translation>
    </message>
    <message>
        <source>transmission of the panel</source>
        <translation>Transmission des Panels</translation>
    </message>
    <message>
        <source>transmission of the lens</source>
        <translation>Transmission des Objektivs</translation>
    </message>
    <message>
        <source>screen gain</source>
        <translation>Leinwandgewinn</translation>
    </message>
    <message>
        <source>target luminance</source>
        <translation>Zielleuchtdichte</translation>
    </message>
    <message>
        <source>choice of given values</source>
        <translation>Wahl der gegebenen Werte</translation>
    </message>
    <message>
        <source>at %1 = %2: </source>
        <translation>bei %1 = %2: </translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Panel to lens</source>
        <translation>Panel–Objektiv</translation>
    </message>
    <message>
        <source>Lens to screen</source>
        <translation>Objektiv–Leinwand</translation>
    </message>
    <message>
        <source>Panel to screen</source>
        <translation>Panel–Leinwand</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Picture diagonal</source>
        <translation>Bilddiagonale</translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>Picture height</source>
        <translation>Bildhöhe</translation>
    </message>
    <message>
        <source>Throw ratio</source>
        <translation>Projektionsverhältnis</translation>
    </message>
    <message>
        <source>Pixel on the panel</source>
        <translation>Pixel auf dem Panel</translation>
    </message>
    <message>
        <source>Pixel on the screen</source>
        <translation>Pixel auf der Leinwand</translation>
    </message>
    <message>
        <source>Pixels invisible beyond</source>
        <translation>Pixel unsichtbar ab</translation>
    </message>
    <message>
        <source>Seat for 30° of view</source>
        <translation>Sitzabstand für 30° Sichtfeld</translation>
    </message>
    <message>
        <source>Seat for 40° of view</source>
        <translation>Sitzabstand für 40° Sichtfeld</translation>
    </message>
    <message>
        <source>Depth of focus at the panel</source>
        <translation>Schärfentiefe am Panel</translation>
    </message>
    <message>
        <source>Depth of focus at the screen</source>
        <translation>Schärfentiefe an der Leinwand</translation>
    </message>
    <message>
        <source>Light on the screen</source>
        <translation>Licht auf der Leinwand</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Leuchtdichte</translation>
    </message>
    <message>
        <source>Lamp for the target luminance</source>
        <translation>Lampe für die Zielleuchtdichte</translation>
    </message>
    <message>
        <source>cannot be read as a number</source>
        <translation>ist keine lesbare Zahl</translation>
    </message>
    <message>
        <source>must be a finite number</source>
        <translation>muss eine endliche Zahl sein</translation>
    </message>
    <message>
        <source>must be greater than zero (given: %1)</source>
        <translation>muss größer als null sein (angegeben: %1)</translation>
    </message>
    <message>
        <source>cannot be more than 100 % (given: %1 %)</source>
        <translation>kann nicht mehr als 100 % sein (angegeben: %1 %)</translation>
    </message>
    <message>
        <source>must be a whole number of pixels (given: %1)</source>
        <translation>muss eine ganze Zahl von Pixeln sein (angegeben: %1)</translation>
    </message>
    <message>
        <source>is the same quantity as the %1 (the picture size): give only one of them</source>
        <translation>ist dieselbe Größe wie %1 (die Bildgröße): Geben Sie nur eine davon an</translation>
    </message>
    <message>
        <source>needs the panel diagonal</source>
        <translation>braucht die Paneldiagonale</translation>
    </message>
    <message>
        <source>throw ratio</source>
        <translation>Projektionsverhältnis</translation>
    </message>
    <message>
        <source>needs the panel diagonal: the throw ratio is panel to lens over the panel&apos;s width</source>
        <translation>braucht die Paneldiagonale: Das Projektionsverhältnis ist Panel–Objektiv geteilt durch die Panelbreite</translation>
    </message>
    <message>
        <source>says the same as panel to lens, which is the throw ratio times the panel&apos;s width: give only one of them</source>
        <translation>sagt dasselbe wie Panel–Objektiv, das Projektionsverhältnis mal Panelbreite ist: nur eines von beiden angeben</translation>
    </message>
    <message>
        <source>gives no real picture: with this panel and focal length the throw ratio must be greater than %1 (given: %2)</source>
        <translation>ergibt kein reelles Bild: Mit diesem Panel und dieser Brennweite muss das Projektionsverhältnis größer als %1 sein (angegeben: %2)</translation>
    </message>
    <message>
        <source>puts the lens at or beyond the screen: with this panel and panel to screen distance the throw ratio must be less than %1 (given: %2)</source>
        <translation>stellt das Objektiv an oder hinter die Leinwand: Mit diesem Panel und diesem Abstand Panel–Leinwand muss das Projektionsverhältnis kleiner als %1 sein (angegeben: %2)</translation>
    </message>
    <message>
        <source>the results are too large or too small to compute</source>
        <translation>die Ergebnisse sind zu groß oder zu klein zum Rechnen</translation>
    </message>
    <message>
        <source>the %1 distance would lie closer to the focal length (%2 %3) than the numbers can tell apart</source>
        <translation>der Abstand %1 läge näher an der Brennweite (%2 %3), als die Zahlen unterscheiden können</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>der Wert ist leer</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>unknown unit (use mm, cm, m, in, &quot; or Zoll)</source>
        <translation>unbekannte Einheit (mm, cm, m, in, &quot; oder Zoll)</translation>
    </message>
    <message>
        <source>the number is too large</source>
        <translation>die Zahl ist zu groß</translation>
    </message>
    <message>
        <source>the number is too small to be told from zero</source>
        <translation>die Zahl ist zu klein, um sie von null zu unterscheiden</translation>
    </message>
    <message>
        <source>Solution 1 of 2 (enlarging)</source>
        <translation>Lösung 1 von 2 (vergrößernd)</translation>
    </message>
    <message>
        <source>Solution 2 of 2 (reducing)</source>
        <translation>Lösung 2 von 2 (verkleinernd)</translation>
    </message>
    <message>
        <source>f cm</source>
        <translation>f cm</translation>
    </message>
    <message>
        <source>g cm</source>
        <translation>g cm</translation>
    </message>
    <message>
        <source>b cm</source>
        <translation>b cm</translation>
    </message>
    <message>
        <source>L cm</source>
        <translation>L cm</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>D cm</source>
        <translation>D cm</translation>
    </message>
    <message>
        <source>D in</source>
        <translation>D Zoll</translation>
    </message>
    <message>
        <source>W cm</source>
        <translation>B cm</translation>
    </message>
    <message>
        <source>H cm</source>
        <translation>H cm</translation>
    </message>
    <message>
        <source>TR</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>unbekannte Option %1 (siehe --help)</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>Option %1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option %1 is given more than once</source>
        <translation>Option %1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>%1 is also swept by --sweep: give it only there</source>
        <translation>%1 wird auch mit --sweep durchlaufen: nur dort angeben</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 „%2“: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: use text, json or csv</source>
        <translation>%1 „%2“: text, json oder csv verwenden</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: write the nearest and the farthest screen distance as LEN..LEN</source>
        <translation>%1 „%2“: den kleinsten und den größten Leinwandabstand als LEN..LEN schreiben</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: write NAME=FROM..TO:STEP</source>
        <translation>%1 „%2“: NAME=VON..BIS:SCHRITT schreiben</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: NAME must be one of %3</source>
        <translation>%1 „%2“: NAME muss eines von %3 sein</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: FROM must not be beyond TO, and STEP must be greater than zero</source>
        <translation>%1 „%2“: VON darf nicht hinter BIS liegen, und SCHRITT muss größer als null sein</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: more than %3 rows</source>
        <translation>%1 „%2“: mehr als %3 Zeilen</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: every value follows its option</source>
        <translation>unerwartetes Argument „%1“: Jeder Wert folgt seiner Option</translation>
    </message>
    <message>
        <source>Usage: skarvel-plan [OPTION]...
Plans a home-built LCD projector: from two known values among focal length, panel to lens,
lens to screen, panel to screen, picture size and throw ratio, computes all the others.

LEN is a number with &quot;.&quot; or &quot;,&quot; as decimal mark and an optional unit: mm, cm (the default),
m, in, &quot; or Zoll.

</source>
        <translation>Aufruf: skarvel-plan [OPTION]...
Plant einen selbstgebauten LCD-Projektor: Aus zwei bekannten Werten unter Brennweite, Panel–Objektiv,
Objektiv–Leinwand, Panel–Leinwand, Bildgröße und Projektionsverhältnis berechnet es alle übrigen.

LEN ist eine Zahl mit &quot;.&quot; oder &quot;,&quot; als Dezimalzeichen und einer Einheit nach Wahl: mm, cm (ohne Angabe),
m, in, &quot; oder Zoll.

</translation>
    </message>
    <message>
        <source>Panel:</source>
        <translation>Panel:</translation>
    </message>
    <message>
        <source>Lens:</source>
        <translation>Objektiv:</translation>
    </message>
    <message>
        <source>Room and light:</source>
        <translation>Raum und Licht:</translation>
    </message>
    <message>
        <source>focal length f</source>
        <translation>Brennweite f</translation>
    </message>
    <message>
        <source>panel to lens g</source>
        <translation>Panel–Objektiv g</translation>
    </message>
    <message>
        <source>lens to screen b</source>
        <translation>Objektiv–Leinwand b</translation>
    </message>
    <message>
        <source>panel to screen L = g + b</source>
        <translation>Panel–Leinwand L = g + b</translation>
    </message>
    <message>
        <source>magnification V = b / g</source>
        <translation>Vergrößerung V = b / g</translation>
    </message>
    <message>
        <source>aspect ratio (4:3 unless given; 5:4, 16:10, 16:9, 21:9, any W:H or a number)</source>
        <translation>Seitenverhältnis (ohne Angabe 4:3; 5:4, 16:10, 16:9, 21:9, jedes B:H oder eine Zahl)</translation>
    </message>
    <message>
        <source>panel pixels, for the pixel size and the depth of focus</source>
        <translation>Pixel des Panels, für Pixelgröße und Schärfentiefe</translation>
    </message>
    <message>
        <source>f-number of the lens, for the depth of focus</source>
        <translation>Blendenzahl des Objektivs, für die Schärfentiefe</translation>
    </message>
    <message>
        <source>nearest and farthest lens to screen distance</source>
        <translation>kleinster und größter Abstand Objektiv–Leinwand</translation>
    </message>
    <message>
        <source>lamp luminous flux in lumens</source>
        <translation>Lichtstrom der Lampe in Lumen</translation>
    </message>
    <message>
        <source>illumination optics (default 0.5; &quot;50%&quot; works too)</source>
        <translation>Beleuchtungsoptik (ohne Angabe 0,5; &quot;50%&quot; geht auch)</translation>
    </message>
    <message>
        <source>LCD panel (default 0.06)</source>
        <translation>LCD-Panel (ohne Angabe 0,06)</translation>
    </message>
    <message>
        <source>projection lens (default 0.9)</source>
        <translation>Projektionsobjektiv (ohne Angabe 0,9)</translation>
    </message>
    <message>
        <source>screen gain (default 1)</source>
        <translation>Leinwandgewinn (ohne Angabe 1)</translation>
    </message>
    <message>
        <source>wanted luminance in cd/m², for the lamp it needs</source>
        <translation>gewünschte Leuchtdichte in cd/m², für die nötige Lampe</translation>
    </message>
    <message>
        <source>Output:
  --sweep NAME=FROM..TO:STEP a table over one given value (NAME without dashes),
                             at most 1,000,000 rows
  --format text|json|csv     output format (default text)
  --help                     show this help
  --version                  show the version

Exit status: 0 with a result, 1 when the values have no solution, 2 for a faulty command line,
3 when the output cannot be written.
</source>
        <translation>Ausgabe:
  --sweep NAME=VON..BIS:SCHRITT  eine Tabelle über einen gegebenen Wert (NAME ohne Striche),
                             höchstens 1.000.000 Zeilen
  --format text|json|csv     Ausgabeformat (ohne Angabe text)
  --help                     diese Hilfe zeigen
  --version                  die Version zeigen

Rückgabewert: 0 mit einem Ergebnis, 1 wenn die Werte keine Lösung haben, 2 bei einer fehlerhaften Befehlszeile,
3 wenn die Ausgabe nicht geschrieben werden kann.
</translation>
    </message>
    <message>
        <source>Panel to lens, screen nearest</source>
        <translation>Panel–Objektiv, Leinwand am nächsten</translation>
    </message>
    <message>
        <source>Panel to lens, screen farthest</source>
        <translation>Panel–Objektiv, Leinwand am weitesten</translation>
    </message>
    <message>
        <source>Magnification, screen nearest</source>
        <translation>Vergrößerung, Leinwand am nächsten</translation>
    </message>
    <message>
        <source>Magnification, screen farthest</source>
        <translation>Vergrößerung, Leinwand am weitesten</translation>
    </message>
    <message>
        <source>Picture diagonal, screen nearest</source>
        <translation>Bilddiagonale, Leinwand am nächsten</translation>
    </message>
    <message>
        <source>Picture diagonal, screen farthest</source>
        <translation>Bilddiagonale, Leinwand am weitesten</translation>
    </message>
    <message>
        <source>gives no real picture: the panel must be farther from the lens than its focal length (%1 %3, given: %2 %3)</source>
        <translation>ergibt kein reelles Bild: Das Panel muss weiter vom Objektiv entfernt sein als dessen Brennweite (%1 %3, angegeben: %2 %3)</translation>
    </message>
    <message>
        <source>gives no real picture: the screen must be farther from the lens than its focal length (%1 %3, given: %2 %3)</source>
        <translation>ergibt kein reelles Bild: Die Leinwand muss weiter vom Objektiv entfernt sein als dessen Brennweite (%1 %3, angegeben: %2 %3)</translation>
    </message>
    <message>
        <source>is too short: with f = %1 %4 the panel and the screen must be at least 4f = %2 %4 apart (given: %3 %4)</source>
        <translation>ist zu kurz: Mit f = %1 %4 müssen Panel und Leinwand mindestens 4f = %2 %4 auseinander sein (angegeben: %3 %4)</translation>
    </message>
    <message>
        <source>must be shorter than the distance from panel to screen (%1 %3, given: %2 %3)</source>
        <translation>muss kürzer sein als der Abstand Panel–Leinwand (%1 %3, angegeben: %2 %3)</translation>
    </message>
    <message>
        <source>must be at least the nearest screen distance (%1 %3, given: %2 %3)</source>
        <translation>muss mindestens so groß sein wie der kleinste Leinwandabstand (%1 %3, angegeben: %2 %3)</translation>
    </message>
    <message>
        <source>Corner brightness</source>
        <translation>Helligkeit in den Ecken</translation>
    </message>
    <message>
        <source>Field Fresnel focal length</source>
        <translation>Brennweite der Feld-Fresnellinse</translation>
    </message>
    <message>
        <source>Focus travel over the room</source>
        <translation>Fokusweg im Raum</translation>
    </message>
    <message>
        <source>Seat for 30° / 40° of view</source>
        <translation>Sitzabstand für 30° / 40° Sichtfeld</translation>
    </message>
    <message>
        <source>Depth of focus</source>
        <translation>Schärfentiefe</translation>
    </message>
    <message>
        <source>Luminance in foot-lamberts</source>
        <translation>Leuchtdichte in Foot-Lambert</translation>
    </message>
    <message>
        <source>Screen in the room</source>
        <translation>Leinwand im Raum</translation>
    </message>
    <message>
        <source>throw ratio TR = c / picture width</source>
        <translation>Projektionsverhältnis TR = c / Bildbreite</translation>
    </message>
    <message>
        <source>panel to the lens&apos;s panel-side glass a (g for a thin lens)</source>
        <translation>Panel bis zum panelseitigen Glas des Objektivs a (g bei einer dünnen Linse)</translation>
    </message>
    <message>
        <source>lens&apos;s screen-side glass to screen c (b for a thin lens)</source>
        <translation>leinwandseitiges Glas des Objektivs bis zur Leinwand c (b bei einer dünnen Linse)</translation>
    </message>
    <message>
        <source>lens length t from glass to glass (with f)</source>
        <translation>Baulänge t von Glas zu Glas (mit f)</translation>
    </message>
    <message>
        <source>panel-side glass (away from the screen) to its focus pf, the back focal distance (with f)</source>
        <translation>panelseitiges Glas (von der Leinwand weg) bis zu seinem Brennpunkt pf, die bildseitige Schnittweite (mit f)</translation>
    </message>
    <message>
        <source>screen-side glass to its focus sf, the front focal distance (with f)</source>
        <translation>leinwandseitiges Glas bis zu seinem Brennpunkt sf, die objektseitige Schnittweite (mit f)</translation>
    </message>
    <message>
        <source>Panel to glass</source>
        <translation>Panel–Glas</translation>
    </message>
    <message>
        <source>Glass to screen</source>
        <translation>Glas–Leinwand</translation>
    </message>
    <message>
        <source>panel to glass</source>
        <translation>Panel–Glas</translation>
    </message>
    <message>
        <source>glass to screen</source>
        <translation>Glas–Leinwand</translation>
    </message>
    <message>
        <source>lens length</source>
        <translation>Baulänge des Objektivs</translation>
    </message>
    <message>
        <source>panel-side focal distance</source>
        <translation>panelseitige Brennpunktweite</translation>
    </message>
    <message>
        <source>screen-side focal distance</source>
        <translation>leinwandseitige Brennpunktweite</translation>
    </message>
    <message>
        <source>needs the focal length: a lens&apos;s length and focal distances describe it only beside its focal length</source>
        <translation>braucht die Brennweite: Baulänge und Brennpunktweiten beschreiben ein Objektiv nur zusammen mit seiner Brennweite</translation>
    </message>
    <message>
        <source>is too short for this lens: the panel and the screen must be at least %1 %3 apart (given: %2 %3)</source>
        <translation>ist für dieses Objektiv zu kurz: Panel und Leinwand müssen mindestens %1 %3 auseinander sein (angegeben: %2 %3)</translation>
    </message>
    <message>
        <source>gives no real picture: the panel must be farther from the panel-side glass than the lens&apos;s focal point (%1 %3, given: %2 %3)</source>
        <translation>ergibt kein reelles Bild: Das Panel muss weiter vom panelseitigen Glas entfernt sein als der Brennpunkt des Objektivs (%1 %3, angegeben: %2 %3)</translation>
    </message>
    <message>
        <source>gives no real picture: the screen must be farther from the screen-side glass than the lens&apos;s focal point (%1 %3, given: %2 %3)</source>
        <translation>ergibt kein reelles Bild: Die Leinwand muss weiter vom leinwandseitigen Glas entfernt sein als der Brennpunkt des Objektivs (%1 %3, angegeben: %2 %3)</translation>
    </message>
    <message>
        <source>says the same as %1 for a lens without length and focal distances: give only one of them</source>
        <translation>sagt bei einem Objektiv ohne Baulänge und Brennpunktweiten dasselbe wie %1: Geben Sie nur einen der Werte an</translation>
    </message>
    <message>
        <source>puts the panel inside the lens: it must stand before the panel-side glass (at: %1 %2)</source>
        <translation>setzt das Panel in das Objektiv: Es muss vor dem panelseitigen Glas stehen (bei: %1 %2)</translation>
    </message>
    <message>
        <source>puts the screen inside the lens: it must stand beyond the screen-side glass (at: %1 %2)</source>
        <translation>setzt die Leinwand in das Objektiv: Sie muss hinter dem leinwandseitigen Glas stehen (bei: %1 %2)</translation>
    </message>
    <message>
        <source>give exactly two of focal length, panel to lens, lens to screen, panel to screen, picture size, throw ratio, panel to glass and glass to screen (given: %1)</source>
        <translation>Geben Sie genau zwei von Brennweite, Panel–Objektiv, Objektiv–Leinwand, Panel–Leinwand, Bildgröße, Projektionsverhältnis, Panel–Glas und Glas–Leinwand an (angegeben: %1)</translation>
    </message>
    <message>
        <source>Panels:</source>
        <translation>Panels:</translation>
    </message>
    <message>
        <source>Lenses:</source>
        <translation>Objektive:</translation>
    </message>
    <message>
        <source>Lamps:</source>
        <translation>Lampen:</translation>
    </message>
    <message>
        <source>Fresnel lenses:</source>
        <translation>Fresnellinsen:</translation>
    </message>
    <message>
        <source>typical of this class</source>
        <translation>typisch für diese Klasse</translation>
    </message>
    <message>
        <source>assumed</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source>maker&apos;s data sheet</source>
        <translation>Datenblatt des Herstellers</translation>
    </message>
    <message>
        <source>write a surface as RADIUS THICKNESS INDEX in mm</source>
        <translation>eine Fläche als RADIUS DICKE INDEX in mm schreiben</translation>
    </message>
    <message>
        <source>a refractive index must be greater than zero</source>
        <translation>eine Brechzahl muss größer als null sein</translation>
    </message>
    <message>
        <source>a thickness must not be negative</source>
        <translation>eine Dicke darf nicht negativ sein</translation>
    </message>
    <message>
        <source>the last surface must leave the light in air (index 1)</source>
        <translation>die letzte Fläche muss das Licht in Luft entlassen (Index 1)</translation>
    </message>
    <message>
        <source>a lens has 2 to 200 surfaces</source>
        <translation>ein Objektiv hat 2 bis 200 Flächen</translation>
    </message>
    <message>
        <source>the surfaces do not make a converging lens</source>
        <translation>die Flächen ergeben kein sammelndes Objektiv</translation>
    </message>
    <message>
        <source>the file is too large for a parts file</source>
        <translation>die Datei ist zu groß für eine Teiledatei</translation>
    </message>
    <message>
        <source>a control character: this is not a parts file</source>
        <translation>ein Steuerzeichen: Dies ist keine Teiledatei</translation>
    </message>
    <message>
        <source>write [KIND] or KEY = VALUE</source>
        <translation>[ART] oder SCHLÜSSEL = WERT schreiben</translation>
    </message>
    <message>
        <source>the kind of part must be panel, lens, lamp or fresnel</source>
        <translation>die Art des Teils muss panel, lens, lamp oder fresnel sein</translation>
    </message>
    <message>
        <source>a value before the first [KIND]</source>
        <translation>ein Wert vor der ersten [ART]</translation>
    </message>
    <message>
        <source>a key without its value</source>
        <translation>ein Schlüssel ohne seinen Wert</translation>
    </message>
    <message>
        <source>the part has no name</source>
        <translation>das Teil hat keinen Namen</translation>
    </message>
    <message>
        <source>the part does not say where its numbers come from</source>
        <translation>das Teil sagt nicht, woher seine Zahlen stammen</translation>
    </message>
    <message>
        <source>the source must be &quot;typical of this class&quot;, &quot;assumed&quot; or &quot;maker&apos;s data sheet&quot;</source>
        <translation>die Quelle muss „typical of this class“, „assumed“ oder „maker&apos;s data sheet“ sein</translation>
    </message>
    <message>
        <source>the key is given twice in the part</source>
        <translation>der Schlüssel steht zweimal im Teil</translation>
    </message>
    <message>
        <source>a second part of this kind and name</source>
        <translation>ein zweites Teil dieser Art und dieses Namens</translation>
    </message>
    <message>
        <source>the value cannot be read as the option takes it</source>
        <translation>der Wert lässt sich nicht so lesen, wie die Option ihn nimmt</translation>
    </message>
    <message>
        <source>only a lens has surfaces</source>
        <translation>nur ein Objektiv hat Flächen</translation>
    </message>
    <message>
        <source>%1: cannot read the parts file</source>
        <translation>%1: die Teiledatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1:%2: unknown key &quot;%3&quot;, left out</source>
        <translation>%1:%2: unbekannter Schlüssel „%3“, ausgelassen</translation>
    </message>
    <message>
        <source>%1:%2: %3; the file is left out</source>
        <translation>%1:%2: %3; die Datei wird ausgelassen</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: no such part (see --list-parts)</source>
        <translation>%1 „%2“: kein solches Teil (siehe --list-parts)</translation>
    </message>
    <message>
        <source>part %1: %2</source>
        <translation>Teil %1: %2</translation>
    </message>
    <message>
        <source>Set-up (give exactly two, one beside a measured or prescribed lens; the picture size in one form only):</source>
        <translation>Aufbau (genau zwei angeben, einen neben einem vermessenen oder berechneten Objektiv; die Bildgröße nur in einer Form):</translation>
    </message>
    <message>
        <source>measured lens: a lamp X before the screen-side glass is sharp Y behind the panel-side glass (with pf and sf, measured with the sun; gives f)</source>
        <translation>vermessenes Objektiv: eine Lampe X vor dem leinwandseitigen Glas wird Y hinter dem panelseitigen Glas scharf (mit pf und sf, mit der Sonne gemessen; ergibt f)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: write the lamp&apos;s distance and its sharp picture&apos;s as X:Y</source>
        <translation>%1 „%2“: Schreiben Sie den Abstand der Lampe und den ihres scharfen Bildes als X:Y</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: cannot read the file: %3</source>
        <translation>%1 „%2“: Die Datei kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, line %3: %4</source>
        <translation>%1 „%2“, Zeile %3: %4</translation>
    </message>
    <message>
        <source>the lens&apos;s surfaces, one a line from the panel side: radius, thickness and index after it, in mm (gives f)</source>
        <translation>die Flächen des Objektivs, eine je Zeile von der Panelseite her: Radius, Dicke und Brechzahl dahinter, in mm (ergibt f)</translation>
    </message>
    <message>
        <source>measuring lamp&apos;s distance</source>
        <translation>Abstand der Messlampe</translation>
    </message>
    <message>
        <source>measuring lamp&apos;s picture distance</source>
        <translation>Bildabstand der Messlampe</translation>
    </message>
    <message>
        <source>is given twice: the measured lens gives its own focal length; leave this one out</source>
        <translation>ist doppelt angegeben: Das vermessene Objektiv ergibt seine eigene Brennweite; lassen Sie diese weg</translation>
    </message>
    <message>
        <source>is given twice: the lens&apos;s prescription gives its own focal length; leave this one out</source>
        <translation>ist doppelt angegeben: Die Flächendaten des Objektivs ergeben seine eigene Brennweite; lassen Sie diese weg</translation>
    </message>
    <message>
        <source>is given twice: the measured lens gives its own focal length (%1 %3, given: %2 %3); leave this one out</source>
        <translation>ist doppelt angegeben: Das vermessene Objektiv ergibt seine eigene Brennweite (%1 %3, angegeben: %2 %3); lassen Sie diese weg</translation>
    </message>
    <message>
        <source>is given twice: the lens&apos;s prescription gives its own focal length (%1 %3, given: %2 %3); leave this one out</source>
        <translation>ist doppelt angegeben: Die Flächendaten des Objektivs ergeben seine eigene Brennweite (%1 %3, angegeben: %2 %3); lassen Sie diese weg</translation>
    </message>
    <message>
        <source>the lens gives the focal length: give one of panel to lens, lens to screen, panel to screen, picture size, throw ratio, panel to glass and glass to screen beside it</source>
        <translation>das Objektiv ergibt die Brennweite: Geben Sie daneben einen Wert aus Panel–Objektiv, Objektiv–Leinwand, Panel–Leinwand, Bildgröße, Projektionsverhältnis, Panel–Glas und Glas–Leinwand an</translation>
    </message>
    <message>
        <source>is one value too many: the lens gives the focal length, and the %1 given completes the plan; give only one of them</source>
        <translation>ist ein Wert zu viel: Das Objektiv ergibt die Brennweite, und der angegebene Wert %1 vervollständigt den Plan; geben Sie nur einen davon an</translation>
    </message>
    <message>
        <source>is needed to measure the lens: measure both focal distances with the sun beside the lamp&apos;s sharp picture</source>
        <translation>wird zum Vermessen des Objektivs gebraucht: Messen Sie neben dem scharfen Bild der Lampe beide Brennpunktweiten mit der Sonne</translation>
    </message>
    <message>
        <source>cannot be right: the lamp must stand farther from the screen-side glass than its focal distance (%1 %3, given: %2 %3)</source>
        <translation>kann nicht stimmen: Die Lampe muss weiter vom leinwandseitigen Glas entfernt stehen als seine Brennpunktweite (%1 %3, angegeben: %2 %3)</translation>
    </message>
    <message>
        <source>cannot be right: the lamp&apos;s sharp picture lies farther from the panel-side glass than its focal distance (%1 %3, given: %2 %3)</source>
        <translation>kann nicht stimmen: Das scharfe Bild der Lampe liegt weiter vom panelseitigen Glas entfernt als seine Brennpunktweite (%1 %3, angegeben: %2 %3)</translation>
    </message>
    <message>
        <source>is given by the lens&apos;s prescription: leave it out</source>
        <translation>ergibt sich aus den Flächendaten des Objektivs: Lassen Sie den Wert weg</translation>
    </message>
    <message>
        <source>the lens&apos;s prescription cannot be used: surface %1: %2</source>
        <translation>die Flächendaten des Objektivs sind unbrauchbar: Fläche %1: %2</translation>
    </message>
    <message>
        <source>the lens&apos;s prescription cannot be used: %1</source>
        <translation>die Flächendaten des Objektivs sind unbrauchbar: %1</translation>
    </message>
    <message>
        <source>too large for a prescription (at most 1 MiB)</source>
        <translation>zu groß für Flächendaten (höchstens 1 MiB)</translation>
    </message>
    <message>
        <source>not a text: a prescription is one surface per line</source>
        <translation>kein Text: Flächendaten stehen als eine Fläche je Zeile</translation>
    </message>
    <message>
        <source>a number cannot be read</source>
        <translation>eine Zahl ist nicht lesbar</translation>
    </message>
    <message>
        <source>more than radius, thickness and index</source>
        <translation>mehr als Radius, Dicke und Brechzahl</translation>
    </message>
    <message>
        <source>the thickness or the index is missing</source>
        <translation>die Dicke oder die Brechzahl fehlt</translation>
    </message>
    <message>
        <source>the refractive index must be greater than zero</source>
        <translation>die Brechzahl muss größer als null sein</translation>
    </message>
    <message>
        <source>the thickness must not be below zero</source>
        <translation>die Dicke darf nicht unter null liegen</translation>
    </message>
    <message>
        <source>after the last surface comes air: its index must be 1</source>
        <translation>hinter der letzten Fläche kommt Luft: Ihre Brechzahl muss 1 sein</translation>
    </message>
    <message>
        <source>a number is not finite</source>
        <translation>eine Zahl ist nicht endlich</translation>
    </message>
    <message>
        <source>a lens has at least two surfaces</source>
        <translation>ein Objektiv hat mindestens zwei Flächen</translation>
    </message>
    <message>
        <source>more than 200 surfaces</source>
        <translation>mehr als 200 Flächen</translation>
    </message>
    <message>
        <source>the lens has no focusing power (afocal)</source>
        <translation>das Objektiv hat keine Brechkraft (afokal)</translation>
    </message>
    <message>
        <source>this lens forms no real picture of the panel</source>
        <translation>dieses Objektiv erzeugt kein reelles Bild des Panels</translation>
    </message>
    <message>
        <source>the lens&apos;s figures are too large or too small to compute</source>
        <translation>die Werte des Objektivs sind zu groß oder zu klein zum Rechnen</translation>
    </message>
    <message>
        <source>Parts (their values as if typed first; an option typed takes the place of a part&apos;s):
  --panel NAME               a panel of the parts library
  --lens NAME                a projection lens of the parts library
  --lamp NAME                a lamp of the parts library
  --fresnel NAME             a Fresnel lens of the parts library, as the collimator
  --list-parts               list every part with where its numbers come from

</source>
        <translation>Teile (ihre Werte wie zuerst getippt; eine getippte Option tritt an die Stelle der eines Teils):
  --panel NAME               ein Panel aus der Teilebibliothek
  --lens NAME                ein Projektionsobjektiv aus der Teilebibliothek
  --lamp NAME                eine Lampe aus der Teilebibliothek
  --fresnel NAME             eine Fresnellinse aus der Teilebibliothek, als Kollimator
  --list-parts               alle Teile auflisten, mit der Herkunft ihrer Zahlen

</translation>
    </message>
    <message>
        <source>lamp size</source>
        <translation>Lampengröße</translation>
    </message>
    <message>
        <source>lamp kind</source>
        <translation>Lampenart</translation>
    </message>
    <message>
        <source>lamp power</source>
        <translation>Lampenleistung</translation>
    </message>
    <message>
        <source>collimator Fresnel</source>
        <translation>Kollimator-Fresnellinse</translation>
    </message>
    <message>
        <source>field Fresnel</source>
        <translation>Feld-Fresnellinse</translation>
    </message>
    <message>
        <source>condenser Fresnel</source>
        <translation>Kondensor-Fresnellinse</translation>
    </message>
    <message>
        <source>gap between the Fresnels</source>
        <translation>Abstand zwischen den Fresnellinsen</translation>
    </message>
    <message>
        <source>Fresnel diagonal</source>
        <translation>Fresnel-Diagonale</translation>
    </message>
    <message>
        <source>lamp to Fresnel</source>
        <translation>Lampe–Fresnellinse</translation>
    </message>
    <message>
        <source>lens pupil</source>
        <translation>Objektivpupille</translation>
    </message>
    <message>
        <source>mirrors</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>temperature rise</source>
        <translation>Temperaturanstieg</translation>
    </message>
    <message>
        <source>ambient light</source>
        <translation>Umgebungslicht</translation>
    </message>
    <message>
        <source>panel contrast</source>
        <translation>Panelkontrast</translation>
    </message>
    <message>
        <source>cannot be less than zero (given: %1)</source>
        <translation>darf nicht kleiner als null sein (angegeben: %1)</translation>
    </message>
    <message>
        <source>mirror %1: the reflectance must be above 0 and at most 1 (given: %2)</source>
        <translation>Spiegel %1: der Reflexionsgrad muss über 0 und höchstens 1 sein (angegeben: %2)</translation>
    </message>
    <message>
        <source>at most %1 mirrors (given: %2)</source>
        <translation>höchstens %1 Spiegel (angegeben: %2)</translation>
    </message>
    <message>
        <source>puts the pupil at or behind the panel (%1 %2 from the panel)</source>
        <translation>legt die Pupille auf oder hinter das Panel (%1 %2 vom Panel)</translation>
    </message>
    <message>
        <source>mirror %1 must stand between the lens and the screen, less than %2 %4 from the glass (given: %3 %4)</source>
        <translation>Spiegel %1 muss zwischen Objektiv und Leinwand stehen, weniger als %2 %4 vom Glas entfernt (angegeben: %3 %4)</translation>
    </message>
    <message>
        <source>mirror %1: the angle of incidence must be between 0° and 90° (given: %2°)</source>
        <translation>Spiegel %1: der Einfallswinkel muss zwischen 0° und 90° liegen (angegeben: %2°)</translation>
    </message>
    <message>
        <source>mirror %1 is turned so far that the edge of the beam misses it (angle of incidence %2°)</source>
        <translation>Spiegel %1 ist so weit gedreht, dass der Rand des Strahlenbündels ihn verfehlt (Einfallswinkel %2°)</translation>
    </message>
    <message>
        <source>needs the %1</source>
        <translation>braucht auch: %1</translation>
    </message>
    <message>
        <source>cannot be given beside the %1: give one or the other</source>
        <translation>kann nicht neben %1 angegeben werden: nur eines von beiden angeben</translation>
    </message>
    <message>
        <source>Light engine (with the panel):</source>
        <translation>Beleuchtungseinheit (mit dem Panel):</translation>
    </message>
    <message>
        <source>lamp&apos;s emitting size: an LED&apos;s diameter or an arc&apos;s length</source>
        <translation>leuchtende Größe der Lampe: Durchmesser einer LED oder Länge eines Lichtbogens</translation>
    </message>
    <message>
        <source>arc lamp or flat LED (default arc)</source>
        <translation>Bogenlampe oder flache LED (Vorgabe arc)</translation>
    </message>
    <message>
        <source>lamp&apos;s electrical power in watts, for the airflow</source>
        <translation>elektrische Leistung der Lampe in Watt, für den Luftstrom</translation>
    </message>
    <message>
        <source>collimator Fresnel&apos;s focal length fc, beside the lamp</source>
        <translation>Brennweite fc der Kollimator-Fresnellinse, bei der Lampe</translation>
    </message>
    <message>
        <source>field Fresnel&apos;s focal length ff, at the panel</source>
        <translation>Brennweite ff der Feld-Fresnellinse, am Panel</translation>
    </message>
    <message>
        <source>single condenser Fresnel at the panel, instead of the two</source>
        <translation>einzelne Kondensor-Fresnellinse am Panel, statt der zwei</translation>
    </message>
    <message>
        <source>gap d between the two Fresnels (default 0)</source>
        <translation>Abstand d zwischen den zwei Fresnellinsen (Vorgabe 0)</translation>
    </message>
    <message>
        <source>Fresnel&apos;s diagonal, to check it covers the panel</source>
        <translation>Diagonale der Fresnellinse, zur Prüfung, ob sie das Panel abdeckt</translation>
    </message>
    <message>
        <source>lamp to Fresnel u (placed for the pupil unless given)</source>
        <translation>Lampe bis Fresnellinse u (ohne Angabe für die Pupille gesetzt)</translation>
    </message>
    <message>
        <source>entrance pupil into the lens from its panel-side glass (default the principal plane)</source>
        <translation>Eintrittspupille im Objektiv ab seinem panelseitigen Glas (Vorgabe die Hauptebene)</translation>
    </message>
    <message>
        <source>fold mirror Z from the screen-side glass, angle of incidence (default 45), reflectance (default 0.97); up to 4 times</source>
        <translation>Umlenkspiegel Z ab dem leinwandseitigen Glas, Einfallswinkel (Vorgabe 45), Reflexionsgrad (Vorgabe 0,97); bis zu 4-mal</translation>
    </message>
    <message>
        <source>air temperature rise in the box in K (default 15)</source>
        <translation>Temperaturanstieg der Luft im Gehäuse in K (Vorgabe 15)</translation>
    </message>
    <message>
        <source>room light on the screen in lux</source>
        <translation>Raumlicht auf der Leinwand in Lux</translation>
    </message>
    <message>
        <source>panel&apos;s native contrast, for the contrast on the screen</source>
        <translation>eigener Kontrast des Panels, für den Kontrast auf der Leinwand</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: use arc or led</source>
        <translation>%1 „%2“: arc oder led verwenden</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: write Z[:ANGLE[:REFLECTANCE]]</source>
        <translation>%1 „%2“: Z[:WINKEL[:REFLEXIONSGRAD]] schreiben</translation>
    </message>
    <message>
        <source>use arc or led</source>
        <translation>arc oder led verwenden</translation>
    </message>
    <message>
        <source>Lamp to Fresnel</source>
        <translation>Lampe–Fresnellinse</translation>
    </message>
    <message>
        <source>Lamp image beyond the panel</source>
        <translation>Lampenbild hinter dem Panel</translation>
    </message>
    <message>
        <source>Lamp image diameter</source>
        <translation>Durchmesser des Lampenbilds</translation>
    </message>
    <message>
        <source>Lens pupil diameter</source>
        <translation>Durchmesser der Objektivpupille</translation>
    </message>
    <message>
        <source>Light into the lens</source>
        <translation>Licht ins Objektiv</translation>
    </message>
    <message>
        <source>Corner brightness from the condenser</source>
        <translation>Eckhelligkeit vom Kondensor</translation>
    </message>
    <message>
        <source>Étendue ratio</source>
        <translation>Etendue-Verhältnis</translation>
    </message>
    <message>
        <source>Lumens ceiling</source>
        <translation>Obergrenze des Lichtstroms</translation>
    </message>
    <message>
        <source>Contrast on the screen</source>
        <translation>Kontrast auf der Leinwand</translation>
    </message>
    <message>
        <source>Airflow</source>
        <translation>Luftstrom</translation>
    </message>
    <message>
        <source>(no lamp distance puts the lamp&apos;s image into the pupil)</source>
        <translation>(kein Lampenabstand legt das Lampenbild in die Pupille)</translation>
    </message>
    <message>
        <source>The lamp stands where its image falls into the lens&apos;s pupil.</source>
        <translation>Die Lampe steht dort, wo ihr Bild in die Pupille des Objektivs fällt.</translation>
    </message>
    <message>
        <source>(the lamp stands inside the condenser&apos;s focal length)</source>
        <translation>(die Lampe steht innerhalb der Brennweite des Kondensors)</translation>
    </message>
    <message>
        <source>% (the beam taken as a uniformly lit disc)</source>
        <translation>% (das Strahlenbündel als gleichmäßig helle Scheibe genommen)</translation>
    </message>
    <message>
        <source>(needs the f-number)</source>
        <translation>(braucht die Blendenzahl)</translation>
    </message>
    <message>
        <source>(needs the lamp size)</source>
        <translation>(braucht die Lampengröße)</translation>
    </message>
    <message>
        <source>Warning: the Fresnel is smaller than the panel&apos;s diagonal.</source>
        <translation>Warnung: Die Fresnellinse ist kleiner als die Diagonale des Panels.</translation>
    </message>
    <message>
        <source>Mirror %1: at least %2 × %3 cm (width × height along the fold), %4 cm of it beyond the axis</source>
        <translation>Spiegel %1: mindestens %2 × %3 cm (Breite × Höhe entlang der Umlenkung), davon %4 cm jenseits der Achse</translation>
    </message>
    <message>
        <source>Mirror %1 is an ordinary mirror: its front glass shows a ghost picture.</source>
        <translation>Spiegel %1 ist ein gewöhnlicher Spiegel: Sein Deckglas zeigt ein Geisterbild.</translation>
    </message>
    <message>
        <source>The mirror sizes leave out the pupil&apos;s width (needs the f-number).</source>
        <translation>Die Spiegelgrößen lassen die Breite der Pupille aus (braucht die Blendenzahl).</translation>
    </message>
    <message>
        <source>An odd number of mirrors: mirror the picture on the panel.</source>
        <translation>Eine ungerade Zahl von Spiegeln: das Bild auf dem Panel spiegeln.</translation>
    </message>
    <message>
        <source>(not for an arc lamp: it depends on the reflector)</source>
        <translation>(nicht für eine Bogenlampe: sie hängt vom Reflektor ab)</translation>
    </message>
    <message>
        <source>(needs the lamp size and the f-number)</source>
        <translation>(braucht die Lampengröße und die Blendenzahl)</translation>
    </message>
    <message>
        <source>lm (it binds: the light on the screen is the ceiling)</source>
        <translation>lm (sie greift: das Licht auf der Leinwand ist die Obergrenze)</translation>
    </message>
    <message>
        <source>The airflow takes all the lamp&apos;s power as heat in the box (an upper bound); LCD panels are commonly rated to 50 °C.</source>
        <translation>Der Luftstrom nimmt die ganze Leistung der Lampe als Wärme im Gehäuse (eine obere Grenze); LCD-Panels sind meist bis 50 °C ausgelegt.</translation>
    </message>
    <message>
        <source>lens&apos;s image circle, the diameter it draws sharp at the panel, for the coverage</source>
        <translation>Bildkreis des Objektivs, der Durchmesser, den es am Panel scharf zeichnet, für die Abdeckung</translation>
    </message>
    <message>
        <source>panel&apos;s centre X right and Y up off the lens axis (either may be negative), for the coverage</source>
        <translation>Mitte des Panels X nach rechts und Y nach oben neben der Objektivachse (beide auch negativ), für die Abdeckung</translation>
    </message>
    <message>
        <source>projector tilted up by DEG degrees (negative: down), for the keystone</source>
        <translation>Projektor um DEG Grad nach oben geneigt (negativ: nach unten), für die Trapezverzerrung</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: write the panel&apos;s shift to the right and up as X:Y</source>
        <translation>%1 „%2“: den Versatz des Panels nach rechts und nach oben als X:Y schreiben</translation>
    </message>
    <message>
        <source>image circle</source>
        <translation>Bildkreis</translation>
    </message>
    <message>
        <source>panel shift</source>
        <translation>Panelversatz</translation>
    </message>
    <message>
        <source>tilt</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>is too steep: the tilt must stay below %1° either way (given: %2°)</source>
        <translation>ist zu steil: die Neigung muss in beide Richtungen unter %1° bleiben (angegeben: %2°)</translation>
    </message>
    <message>
        <source>is so steep that an edge of the picture misses the screen: at this picture the tilt must stay below %1° (given: %2°)</source>
        <translation>ist so steil, dass ein Rand des Bildes die Leinwand verfehlt: bei diesem Bild muss die Neigung unter %1° bleiben (angegeben: %2°)</translation>
    </message>
    <message>
        <source>cm (the lens&apos;s %1 cm covers it)</source>
        <translation>cm (der Bildkreis des Objektivs von %1 cm deckt es ab)</translation>
    </message>
    <message>
        <source>cm (the lens&apos;s %1 cm does not cover it)</source>
        <translation>cm (der Bildkreis des Objektivs von %1 cm deckt es nicht ab)</translation>
    </message>
    <message>
        <source>Warning: the lens&apos;s image circle does not cover the panel: its corners come out dark or blurred.</source>
        <translation>Warnung: Der Bildkreis des Objektivs deckt das Panel nicht ab: seine Ecken werden dunkel oder unscharf.</translation>
    </message>
    <message>
        <source>(a level projector forms no picture there)</source>
        <translation>(ein waagerechter Projektor erzeugt dort kein Bild)</translation>
    </message>
    <message>
        <source>Panel to glass, screen nearest</source>
        <translation>Panel–Glas, Leinwand am nächsten</translation>
    </message>
    <message>
        <source>Panel to glass, screen farthest</source>
        <translation>Panel–Glas, Leinwand am weitesten</translation>
    </message>
    <message>
        <source>Image circle needed</source>
        <translation>Nötiger Bildkreis</translation>
    </message>
    <message>
        <source>Picture centre right of the lens axis</source>
        <translation>Bildmitte rechts der Objektivachse</translation>
    </message>
    <message>
        <source>Picture centre above the lens axis</source>
        <translation>Bildmitte über der Objektivachse</translation>
    </message>
    <message>
        <source>Keystone, top over bottom width</source>
        <translation>Trapez, obere durch untere Breite</translation>
    </message>
    <message>
        <source>Picture height on the screen</source>
        <translation>Bildhöhe auf der Leinwand</translation>
    </message>
    <message>
        <source>Picture width at the top</source>
        <translation>Bildbreite oben</translation>
    </message>
    <message>
        <source>Picture width at the bottom</source>
        <translation>Bildbreite unten</translation>
    </message>
    <message>
        <source>Panel shift up for the same raise, level</source>
        <translation>Panelversatz nach oben für dieselbe Höhe, waagerecht</translation>
    </message>
    <message>
        <source>Image circle for that shift</source>
        <translation>Bildkreis für diesen Versatz</translation>
    </message>
    <message>
        <source>plan %1: %2</source>
        <translation>Plan %1: %2</translation>
    </message>
    <message>
        <source>Plan:
  --plan FILE                a plan saved by the planner&apos;s window or web page, its values as if
                             typed first; an option typed takes the place of the plan&apos;s value, and
                             a set-up value typed or swept the place of the plan&apos;s two givens

</source>
        <translation>Plan:
  --plan DATEI               ein im Fenster oder auf der Webseite des Planers gespeicherter Plan, seine
                             Werte wie zuerst getippt; eine getippte Option tritt an die Stelle des
                             Werts aus dem Plan, ein getippter oder durchlaufener Wert des Aufbaus an
                             die Stelle der beiden gegebenen Werte des Plans

</translation>
    </message>
</context>
<context>
    <name>PlannerForm</name>
    <message>
        <source>&amp;Diagonal</source>
        <translation>Dia&amp;gonale</translation>
    </message>
    <message>
        <source>Diagonal of the panel&apos;s picture area</source>
        <translation>Diagonale der Bildfläche des Panels</translation>
    </message>
    <message>
        <source>&amp;Aspect ratio</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>Width to height of the panel, one of the common ratios or any w:h</source>
        <translation>Breite zu Höhe des Panels, eines der üblichen Formate oder beliebig B:H</translation>
    </message>
    <message>
        <source>&amp;Resolution</source>
        <translation>&amp;Auflösung</translation>
    </message>
    <message>
        <source>Pixels across the panel, optional; the rows follow</source>
        <translation>Pixel in der Breite des Panels, wahlweise; die Zeilen folgen</translation>
    </message>
    <message>
        <source>Rows of pixels</source>
        <translation>Pixelzeilen</translation>
    </message>
    <message>
        <source>Pixels down the panel, optional</source>
        <translation>Pixel in der Höhe des Panels, wahlweise</translation>
    </message>
    <message>
        <source>Focal &amp;length</source>
        <translation>Brenn&amp;weite</translation>
    </message>
    <message>
        <source>Focal length of the projection lens</source>
        <translation>Brennweite des Projektionsobjektivs</translation>
    </message>
    <message>
        <source>f-num&amp;ber</source>
        <translation>B&amp;lendenzahl</translation>
    </message>
    <message>
        <source>Focal length over the lens&apos;s aperture, optional</source>
        <translation>Brennweite durch die Öffnung des Objektivs, wahlweise</translation>
    </message>
    <message>
        <source>&amp;Panel to lens</source>
        <translation>&amp;Panel–Objektiv</translation>
    </message>
    <message>
        <source>Distance from the panel to the lens</source>
        <translation>Abstand vom Panel zum Objektiv</translation>
    </message>
    <message>
        <source>Lens to &amp;screen</source>
        <translation>&amp;Objektiv–Leinwand</translation>
    </message>
    <message>
        <source>Distance from the lens to the screen</source>
        <translation>Abstand vom Objektiv zur Leinwand</translation>
    </message>
    <message>
        <source>Panel to scree&amp;n</source>
        <translation>Pa&amp;nel–Leinwand</translation>
    </message>
    <message>
        <source>Distance from the panel to the screen</source>
        <translation>Abstand vom Panel zur Leinwand</translation>
    </message>
    <message>
        <source>Magnifi&amp;cation</source>
        <translation>&amp;Vergrößerung</translation>
    </message>
    <message>
        <source>How many times larger the picture is than the panel</source>
        <translation>Wie viel mal größer das Bild als das Panel ist</translation>
    </message>
    <message>
        <source>Picture dia&amp;gonal</source>
        <translation>Bildd&amp;iagonale</translation>
    </message>
    <message>
        <source>Diagonal of the picture on the screen</source>
        <translation>Diagonale des Bildes auf der Leinwand</translation>
    </message>
    <message>
        <source>Picture &amp;width</source>
        <translation>Bildb&amp;reite</translation>
    </message>
    <message>
        <source>Width of the picture on the screen</source>
        <translation>Breite des Bildes auf der Leinwand</translation>
    </message>
    <message>
        <source>P&amp;icture height</source>
        <translation>Bildhöhe</translation>
    </message>
    <message>
        <source>Height of the picture on the screen</source>
        <translation>Höhe des Bildes auf der Leinwand</translation>
    </message>
    <message>
        <source>Throw ratio</source>
        <translation>Pro&amp;jektionsverhältnis</translation>
    </message>
    <message>
        <source>Distance from the lens to the screen over the picture&apos;s width</source>
        <translation>Abstand vom Objektiv zur Leinwand geteilt durch die Bildbreite</translation>
    </message>
    <message>
        <source>Screen fr&amp;om</source>
        <translation>L&amp;einwand von</translation>
    </message>
    <message>
        <source>Nearest distance from the lens at which the screen may stand, optional</source>
        <translation>Kleinster Abstand vom Objektiv, in dem die Leinwand stehen kann, wahlweise</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>bi&amp;s</translation>
    </message>
    <message>
        <source>Farthest distance from the lens at which the screen may stand, optional</source>
        <translation>Größter Abstand vom Objektiv, in dem die Leinwand stehen kann, wahlweise</translation>
    </message>
    <message>
        <source>La&amp;mp</source>
        <translation>La&amp;mpe</translation>
    </message>
    <message>
        <source>Luminous flux of the lamp, optional</source>
        <translation>Lichtstrom der Lampe, wahlweise</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Share of the light the panel with its polarisers lets through</source>
        <translation>Anteil des Lichts, den das Panel mit seinen Polarisatoren durchlässt</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>Share of the light the projection lens lets through</source>
        <translation>Anteil des Lichts, den das Projektionsobjektiv durchlässt</translation>
    </message>
    <message>
        <source>Screen gain</source>
        <translation>Leinwandgewinn</translation>
    </message>
    <message>
        <source>Gain of the screen, 1 for matte white</source>
        <translation>Gewinnfaktor der Leinwand, 1 für mattweiß</translation>
    </message>
    <message>
        <source>Target luminance</source>
        <translation>&amp;Ziel-Leuchtdichte</translation>
    </message>
    <message>
        <source>Luminance the picture should reach, optional</source>
        <translation>Leuchtdichte, die das Bild erreichen soll, wahlweise</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Optics transmission</source>
        <translation>Opti&amp;k-Transmission</translation>
    </message>
    <message>
        <source>Share of the lamp&apos;s light the illumination optics (condenser and Fresnel lenses) pass on</source>
        <translation>Anteil des Lampenlichts, den die Beleuchtungsoptik (Kondensor und Fresnellinsen) weitergibt</translation>
    </message>
    <message>
        <source>Panel transmission</source>
        <translation>Panel-Transmission</translation>
    </message>
    <message>
        <source>Lens transmission</source>
        <translation>Objektiv-Transmission</translation>
    </message>
    <message>
        <source>Panel to glass</source>
        <translation>Panel–Glas</translation>
    </message>
    <message>
        <source>Distance from the panel to the lens&apos;s panel-side glass</source>
        <translation>Abstand vom Panel zum panelseitigen Glas des Objektivs</translation>
    </message>
    <message>
        <source>Glass to screen</source>
        <translation>Glas–Leinwand</translation>
    </message>
    <message>
        <source>Distance from the lens&apos;s screen-side glass to the screen</source>
        <translation>Abstand vom leinwandseitigen Glas des Objektivs zur Leinwand</translation>
    </message>
    <message>
        <source>Lens length</source>
        <translation>Baul&amp;änge</translation>
    </message>
    <message>
        <source>From the panel-side glass to the screen-side glass, optional</source>
        <translation>Vom panelseitigen zum leinwandseitigen Glas, wahlweise</translation>
    </message>
    <message>
        <source>Panel-side focus</source>
        <translation>Panel-Brennp&amp;unkt</translation>
    </message>
    <message>
        <source>From the panel-side glass to the panel-side focal point (back focal distance), optional</source>
        <translation>Vom panelseitigen Glas zum panelseitigen Brennpunkt (bildseitige Schnittweite), wahlweise</translation>
    </message>
    <message>
        <source>Screen-side focus</source>
        <translation>Leinwand-Brennpunkt</translation>
    </message>
    <message>
        <source>From the screen-side glass to the screen-side focal point (front focal distance), optional</source>
        <translation>Vom leinwandseitigen Glas zum leinwandseitigen Brennpunkt (objektseitige Schnittweite), wahlweise</translation>
    </message>
    <message>
        <source>Measuring lamp</source>
        <translation>Messlampe</translation>
    </message>
    <message>
        <source>From a small lamp to the screen-side glass, measuring the lens without data; optional</source>
        <translation>Von einer kleinen Lampe bis zum leinwandseitigen Glas, zum Vermessen eines Objektivs ohne Daten; optional</translation>
    </message>
    <message>
        <source>Lamp&apos;s picture</source>
        <translation>Bild der Lampe</translation>
    </message>
    <message>
        <source>From the panel-side glass to the lamp&apos;s sharp picture; with the lamp and both focus distances it gives the focal length</source>
        <translation>Vom panelseitigen Glas bis zum scharfen Bild der Lampe; mit der Lampe und beiden Brennpunktweiten ergibt es die Brennweite</translation>
    </message>
    <message>
        <source>Lamp size</source>
        <translation>Lampengröße</translation>
    </message>
    <message>
        <source>Emitting size of the lamp: an LED&apos;s diameter or an arc&apos;s length, optional</source>
        <translation>Leuchtende Größe der Lampe: Durchmesser einer LED oder Länge eines Lichtbogens, optional</translation>
    </message>
    <message>
        <source>Lamp kind</source>
        <translation>Lampenart</translation>
    </message>
    <message>
        <source>arc for an arc lamp, led for a flat LED</source>
        <translation>arc für eine Bogenlampe, led für eine flache LED</translation>
    </message>
    <message>
        <source>Lamp power</source>
        <translation>Lampenleistung</translation>
    </message>
    <message>
        <source>Electrical power of the lamp in watts, for the airflow, optional</source>
        <translation>Elektrische Leistung der Lampe in Watt, für den Luftstrom, optional</translation>
    </message>
    <message>
        <source>Collimator Fresnel</source>
        <translation>Kollimator-Fresnel</translation>
    </message>
    <message>
        <source>Focal length of the Fresnel beside the lamp, optional</source>
        <translation>Brennweite der Fresnellinse bei der Lampe, optional</translation>
    </message>
    <message>
        <source>Field Fresnel</source>
        <translation>Feld-Fresnel</translation>
    </message>
    <message>
        <source>Focal length of the Fresnel at the panel, optional</source>
        <translation>Brennweite der Fresnellinse am Panel, optional</translation>
    </message>
    <message>
        <source>Condenser Fresnel</source>
        <translation>Kondensor-Fresnel</translation>
    </message>
    <message>
        <source>Focal length of a single Fresnel at the panel, instead of the two</source>
        <translation>Brennweite einer einzelnen Fresnellinse am Panel, statt der zwei</translation>
    </message>
    <message>
        <source>Fresnel gap</source>
        <translation>Fresnel-Abstand</translation>
    </message>
    <message>
        <source>Distance between the two Fresnels, 0 unless given</source>
        <translation>Abstand zwischen den zwei Fresnellinsen, ohne Angabe 0</translation>
    </message>
    <message>
        <source>Fresnel diagonal</source>
        <translation>Fresnel-Diagonale</translation>
    </message>
    <message>
        <source>Diagonal of the Fresnels, to check they cover the panel, optional</source>
        <translation>Diagonale der Fresnellinsen, zur Prüfung, ob sie das Panel abdecken, optional</translation>
    </message>
    <message>
        <source>Lamp to Fresnel</source>
        <translation>Lampe–Fresnel</translation>
    </message>
    <message>
        <source>Distance from the lamp to the first Fresnel; placed for the pupil unless given</source>
        <translation>Abstand der Lampe zur ersten Fresnellinse; ohne Angabe für die Pupille gesetzt</translation>
    </message>
    <message>
        <source>Lens pupil</source>
        <translation>Objektivpupille</translation>
    </message>
    <message>
        <source>Entrance pupil into the lens from its panel-side glass; the principal plane unless given</source>
        <translation>Eintrittspupille im Objektiv ab seinem panelseitigen Glas; ohne Angabe die Hauptebene</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>Fold mirrors, up to four, each as distance from the screen-side glass, angle of incidence and reflectance (100 cm:45:0.97), with ; between them, optional</source>
        <translation>Umlenkspiegel, bis zu vier, jeder als Abstand ab dem leinwandseitigen Glas, Einfallswinkel und Reflexionsgrad (100 cm:45:0,97), mit ; dazwischen, optional</translation>
    </message>
    <message>
        <source>Temperature rise</source>
        <translation>Temperaturanstieg</translation>
    </message>
    <message>
        <source>Air temperature rise in the box in kelvin, 15 unless given</source>
        <translation>Temperaturanstieg der Luft im Gehäuse in Kelvin, ohne Angabe 15</translation>
    </message>
    <message>
        <source>Ambient light</source>
        <translation>Umgebungslicht</translation>
    </message>
    <message>
        <source>Room light on the screen in lux, optional</source>
        <translation>Raumlicht auf der Leinwand in Lux, optional</translation>
    </message>
    <message>
        <source>Panel contrast</source>
        <translation>Panelkontrast</translation>
    </message>
    <message>
        <source>Native contrast of the panel, optional</source>
        <translation>Eigener Kontrast des Panels, optional</translation>
    </message>
    <message>
        <source>Light engine</source>
        <translation>Beleuchtungseinheit</translation>
    </message>
    <message>
        <source>Thin lens</source>
        <translation>Dünne Linse</translation>
    </message>
    <message>
        <source>The focal length alone: the lens as one thin lens</source>
        <translation>Nur die Brennweite: das Objektiv als eine dünne Linse</translation>
    </message>
    <message>
        <source>Data sheet</source>
        <translation>Datenblatt</translation>
    </message>
    <message>
        <source>The focal length, the lens&apos;s length and its two focus distances, as a data sheet gives them</source>
        <translation>Die Brennweite, die Baulänge des Objektivs und seine beiden Brennpunktweiten, wie ein Datenblatt sie angibt</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Vermessen</translation>
    </message>
    <message>
        <source>Measured with the sun, a small lamp and a ruler: the two focus distances, the length and the lamp&apos;s picture give the focal length</source>
        <translation>Mit der Sonne, einer kleinen Lampe und einem Lineal vermessen: Die beiden Brennpunktweiten, die Baulänge und das Bild der Lampe ergeben die Brennweite</translation>
    </message>
    <message>
        <source>Prescription</source>
        <translation>Flächendaten</translation>
    </message>
    <message>
        <source>The lens&apos;s surfaces from a prescription file: a trace gives the focal length and the rest</source>
        <translation>Die Flächen des Objektivs aus einer Datei mit Flächendaten: Eine Strahlrechnung ergibt die Brennweite und den Rest</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Panel part</source>
        <translation>Panel-Bauteil</translation>
    </message>
    <message>
        <source>Fills the panel&apos;s fields with a panel of the parts library, installed or your own</source>
        <translation>Füllt die Felder des Panels mit einem Panel der Bauteilbibliothek, mitgeliefert oder eigen</translation>
    </message>
    <message>
        <source>Saves the panel&apos;s diagonal, aspect ratio and resolution under a name in your parts file</source>
        <translation>Speichert Diagonale, Seitenverhältnis und Auflösung des Panels unter einem Namen in Ihrer Bauteildatei</translation>
    </message>
    <message>
        <source>Lens part</source>
        <translation>Objektiv-Bauteil</translation>
    </message>
    <message>
        <source>Fills the lens&apos;s fields with a lens of the parts library, installed or your own</source>
        <translation>Füllt die Felder des Objektivs mit einem Objektiv der Bauteilbibliothek, mitgeliefert oder eigen</translation>
    </message>
    <message>
        <source>Saves the lens&apos;s focal length, f-number and data under a name in your parts file</source>
        <translation>Speichert Brennweite, Blendenzahl und Daten des Objektivs unter einem Namen in Ihrer Bauteildatei</translation>
    </message>
    <message>
        <source>Lamp part</source>
        <translation>Lampen-Bauteil</translation>
    </message>
    <message>
        <source>Fills the lamp&apos;s fields with a lamp of the parts library, installed or your own</source>
        <translation>Füllt die Felder der Lampe mit einer Lampe der Bauteilbibliothek, mitgeliefert oder eigen</translation>
    </message>
    <message>
        <source>Saves the lamp&apos;s lumens, size, kind and power under a name in your parts file</source>
        <translation>Speichert Lichtstrom, Größe, Art und Leistung der Lampe unter einem Namen in Ihrer Bauteildatei</translation>
    </message>
    <message>
        <source>Fresnel part</source>
        <translation>Fresnel-Bauteil</translation>
    </message>
    <message>
        <source>Fills the Fresnel&apos;s fields with a Fresnel lens of the parts library, installed or your own</source>
        <translation>Füllt die Felder der Fresnellinse mit einer Fresnellinse der Bauteilbibliothek, mitgeliefert oder eigen</translation>
    </message>
    <message>
        <source>Saves the Fresnel beside the lamp and its diagonal under a name in your parts file</source>
        <translation>Speichert die Fresnellinse an der Lampe und ihre Diagonale unter einem Namen in Ihrer Bauteildatei</translation>
    </message>
    <message>
        <source>Image circle</source>
        <translation>Bildkreis</translation>
    </message>
    <message>
        <source>Diameter the lens draws sharp at the panel, to check it covers the panel, optional</source>
        <translation>Durchmesser, den das Objektiv am Panel scharf zeichnet, um zu prüfen, ob es das Panel abdeckt, optional</translation>
    </message>
    <message>
        <source>Panel shift</source>
        <translation>Panelversatz</translation>
    </message>
    <message>
        <source>Panel&apos;s centre off the lens axis, to the right, raising the picture without keystone; optional</source>
        <translation>Mitte des Panels neben der Objektivachse, nach rechts; hebt das Bild ohne Trapezverzerrung, optional</translation>
    </message>
    <message>
        <source>Panel shift up</source>
        <translation>Versatz oben</translation>
    </message>
    <message>
        <source>Panel&apos;s centre off the lens axis, upward (below the axis is negative), optional</source>
        <translation>Mitte des Panels über der Objektivachse (darunter negativ), optional</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Projector tilted up from level in degrees (down is negative), for the keystone; optional</source>
        <translation>Neigung des Projektors nach oben in Grad (nach unten negativ), für die Trapezverzerrung, optional</translation>
    </message>
    <message>
        <source>Arc lamp</source>
        <translation>Bogenlampe</translation>
    </message>
    <message>
        <source>Flat LED</source>
        <translation>Flache LED</translation>
    </message>
    <message>
        <source>An arc lamp, whose light falls off as cos³ to the corners, or a flat LED, as cos⁴</source>
        <translation>Eine Bogenlampe, deren Licht zu den Ecken mit cos³ abfällt, oder eine flache LED, mit cos⁴</translation>
    </message>
</context>
<context>
    <name>PlannerHelp</name>
    <message>
        <source>Skarvel Planer %1</source>
        <translation>Skarvel Planer %1</translation>
    </message>
    <message>
        <source>Plans a projector of your own: where the panel, the lens and the screen stand, how large and how sharp the picture is, and how bright.</source>
        <translation>Plant einen selbst gebauten Projektor: wo Panel, Objektiv und Leinwand stehen, wie groß und wie scharf das Bild ist und wie hell.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder jeder späteren Version (GPL-3.0-or-later). Ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>The model</source>
        <translation>Das Modell</translation>
    </message>
    <message>
        <source>First-order (paraxial) optics: the picture is sharp where 1/f = 1/g + 1/b, with g and b measured from the lens&apos;s principal planes. A lens is thin, its two planes at its glass, unless its length and focal distances are given; then it is thick, and the distances to its glass are shown too. Aberrations and the lens&apos;s field of view are not modelled.</source>
        <translation>Optik erster Ordnung (paraxial): Das Bild ist scharf, wo 1/f = 1/g + 1/b gilt, mit g und b von den Hauptebenen des Objektivs aus gemessen. Ein Objektiv ist dünn, seine beiden Hauptebenen an seinem Glas, solange seine Länge und seine Brennpunktabstände nicht angegeben sind; dann ist es dick, und die Abstände zu seinem Glas werden mit angezeigt. Abbildungsfehler und das Bildfeld des Objektivs werden nicht berechnet.</translation>
    </message>
    <message>
        <source>The light is the lamp&apos;s flux through the illumination optics, the panel and the lens, each by its transmission, spread over the picture; the screen&apos;s gain raises its luminance. The corner brightness follows the cos⁴ law.</source>
        <translation>Das Licht ist der Lichtstrom der Lampe durch die Beleuchtungsoptik, das Panel und das Objektiv, jeweils nach deren Transmission, verteilt über das Bild; der Gewinn der Leinwand hebt ihre Leuchtdichte. Die Eckhelligkeit folgt dem cos⁴-Gesetz.</translation>
    </message>
    <message>
        <source>A new plan holds: %1.</source>
        <translation>Ein neuer Plan enthält: %1.</translation>
    </message>
    <message>
        <source>Planning with Skarvel Planer</source>
        <translation>Planen mit Skarvel Planer</translation>
    </message>
    <message>
        <source>Type what you know; the planner works out the rest as you type, draws the set-up to scale and charts it over the room.</source>
        <translation>Geben Sie ein, was Sie wissen; der Planer rechnet beim Tippen den Rest aus, zeichnet den Aufbau maßstäblich und zeigt ihn im Diagramm über den Raum.</translation>
    </message>
    <message>
        <source>Two givens</source>
        <translation>Zwei Vorgaben</translation>
    </message>
    <message>
        <source>Any two of the set-up&apos;s values (the focal length, the distances, the magnification, the picture&apos;s size, the throw ratio) fix all the others. The two you gave carry a checked “given” mark; typing into a third makes it given and frees the older one. Click “given” to give a field without typing. Pin the lens you own, and a new value frees the other given, never the focal length.</source>
        <translation>Zwei beliebige Werte des Aufbaus (die Brennweite, die Abstände, die Vergrößerung, die Bildgröße, das Projektionsverhältnis) legen alle anderen fest. Die beiden, die Sie angegeben haben, tragen die Markierung „gegeben“; eine Eingabe in ein drittes Feld macht dieses zur Vorgabe und gibt die ältere frei. Ein Klick auf „gegeben“ macht ein Feld zur Vorgabe, ohne dass Sie tippen. Halten Sie das Objektiv fest, das Sie besitzen: Dann gibt ein neuer Wert die andere Vorgabe frei, nie die Brennweite.</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Choose the unit of the lengths above the form, or type a length with its unit, as “3.5 m”, “350 mm” or “12 in”. The panel&apos;s diagonal has a unit of its own. Small lengths, the pixel and the depth of focus, are given in millimetres.</source>
        <translation>Wählen Sie die Einheit der Längen über dem Formular, oder geben Sie eine Länge mit ihrer Einheit ein, etwa „3,5 m“, „350 mm“ oder „12 in“. Die Diagonale des Panels hat eine eigene Einheit. Kleine Längen, das Pixel und die Schärfentiefe, stehen in Millimetern.</translation>
    </message>
    <message>
        <source>The room</source>
        <translation>Der Raum</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Der Bericht</translation>
    </message>
    <message>
        <source>File › Export Report as PDF writes the inputs with the two givens marked, the results, the drawings and the workshop table; File › Print prints the same pages. Edit › Undo takes back any change to the plan, and the Edit menu copies the results, the side view or the chart.</source>
        <translation>Datei › Bericht als PDF exportieren schreibt die Eingaben mit den beiden Vorgaben markiert, die Ergebnisse, die Zeichnungen und die Werkstatttabelle; Datei › Drucken druckt dieselben Seiten. Bearbeiten › Rückgängig nimmt jede Änderung am Plan zurück, und das Menü Bearbeiten kopiert die Ergebnisse, die Seitenansicht oder das Diagramm.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>F1 this help; Ctrl+Z undo; Ctrl+Shift+Z or Ctrl+Y redo; Ctrl+S save; Ctrl+P print; Alt and the underlined letter moves to a field.</source>
        <translation>F1 diese Hilfe; Strg+Z rückgängig; Strg+Umschalt+Z oder Strg+Y wiederholen; Strg+S speichern; Strg+P drucken; Alt und der unterstrichene Buchstabe springen zu einem Feld.</translation>
    </message>
    <message>
        <source>The lens</source>
        <translation>Das Objektiv</translation>
    </message>
    <message>
        <source>Choose how you know the lens. A thin lens needs its focal length alone. A data sheet adds the lens&apos;s length and its two focus distances, and the distances to its glass follow. A lens you measured gives its focal length from the two focus distances and a small lamp&apos;s sharp picture: “How to measure…” shows the three steps. A prescription, a text file of the surfaces with radius, thickness and index in millimetres, one a line, is traced for all of it. The other ways&apos; rows keep what you typed in them, unused.</source>
        <translation>Wählen Sie, wie Sie das Objektiv kennen. Eine dünne Linse braucht nur ihre Brennweite. Ein Datenblatt fügt die Baulänge und die beiden Brennpunktweiten hinzu, und die Abstände zum Glas folgen. Ein vermessenes Objektiv ergibt seine Brennweite aus den beiden Brennpunktweiten und dem scharfen Bild einer kleinen Lampe: „So wird gemessen…“ zeigt die drei Schritte. Flächendaten, eine Textdatei der Flächen mit Radius, Dicke und Brechzahl in Millimetern, eine je Zeile, ergeben durch eine Strahlrechnung alles Übrige. Die Zeilen der anderen Arten behalten, was Sie eingegeben haben, ungenutzt.</translation>
    </message>
    <message>
        <source>Give the nearest and the farthest distance from the lens at which the screen may stand. The chart shows the picture&apos;s size and the panel&apos;s place across the room, and the results say how far the focus must travel. File › Export Table as CSV writes the panel&apos;s place across the room as a table for a spreadsheet.</source>
        <translation>Geben Sie den kleinsten und den größten Abstand vom Objektiv an, in dem die Leinwand stehen darf. Das Diagramm zeigt die Bildgröße und den Platz des Panels über den Raum, und die Ergebnisse sagen, wie weit der Fokus nachgestellt werden muss. Datei › Tabelle als CSV exportieren schreibt den Platz des Panels über den Raum als Tabelle für eine Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>Give the nearest and the farthest distance from the lens at which the screen may stand. The chart shows the picture&apos;s size and the panel&apos;s place across the room, and the results say how far the focus must travel. “Export Table” downloads the panel&apos;s place across the room as a table for a spreadsheet.</source>
        <translation>Geben Sie den kleinsten und den größten Abstand vom Objektiv an, in dem die Leinwand stehen darf. Das Diagramm zeigt die Bildgröße und den Platz des Panels über den Raum, und die Ergebnisse sagen, wie weit der Fokus nachgestellt werden muss. „Tabelle exportieren“ lädt den Platz des Panels über den Raum als Tabelle für eine Tabellenkalkulation herunter.</translation>
    </message>
    <message>
        <source>“Print…” prints the inputs with the two givens marked, the results and the drawings, as the desktop&apos;s report does. “Undo” takes back any change to the plan, “Save plan” downloads it as a file the desktop planner opens too, and “Copy link” copies an address that opens the same plan in any browser.</source>
        <translation>„Drucken…“ druckt die Eingaben mit den beiden Vorgaben markiert, die Ergebnisse und die Zeichnungen, wie der Bericht des Desktop-Planers. „Rückgängig“ nimmt jede Änderung am Plan zurück, „Plan speichern“ lädt ihn als Datei herunter, die auch der Desktop-Planer öffnet, und „Link kopieren“ kopiert eine Adresse, die denselben Plan in jedem Browser öffnet.</translation>
    </message>
    <message>
        <source>F1 this help; Ctrl+Z undo; Ctrl+Shift+Z or Ctrl+Y redo; Ctrl+S save; Ctrl+P print; Tab moves from field to field.</source>
        <translation>F1 diese Hilfe; Strg+Z rückgängig; Strg+Umschalt+Z oder Strg+Y wiederholen; Strg+S speichern; Strg+P drucken; Tab springt von Feld zu Feld.</translation>
    </message>
</context>
<context>
    <name>PlannerParts</name>
    <message>
        <source>The plan has none of this part&apos;s values to save yet.</source>
        <translation>Der Plan hat noch keinen Wert dieses Bauteils zum Speichern.</translation>
    </message>
    <message>
        <source>Save as Part</source>
        <translation>Als Bauteil speichern</translation>
    </message>
    <message>
        <source>Name of the part in your parts file:</source>
        <translation>Name des Bauteils in Ihrer Bauteildatei:</translation>
    </message>
    <message>
        <source>Cannot read your parts file %1: %2</source>
        <translation>Ihre Bauteildatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Your parts file %1 is damaged at line %2. The part is not saved, so that nothing of the file is lost: mend the line first.</source>
        <translation>Ihre Bauteildatei %1 ist in Zeile %2 beschädigt. Das Bauteil wird nicht gespeichert, damit nichts von der Datei verloren geht: Berichtigen Sie zuerst die Zeile.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1 for your parts file</source>
        <translation>Der Ordner %1 für Ihre Bauteildatei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot save the part in %1: %2</source>
        <translation>Das Bauteil kann nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The part&apos;s name or values would damage your parts file: the part is not saved.</source>
        <translation>Name oder Werte des Bauteils würden Ihre Bauteildatei beschädigen: Das Bauteil wird nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>PlannerPrompts</name>
    <message>
        <source>Open Plan</source>
        <translation>Plan öffnen</translation>
    </message>
    <message>
        <source>The plan “%1” has changes that are not saved.</source>
        <translation>Der Plan „%1“ hat Änderungen, die nicht gespeichert sind.</translation>
    </message>
    <message>
        <source>Save them before closing the plan?</source>
        <translation>Sollen sie gespeichert werden, bevor der Plan geschlossen wird?</translation>
    </message>
</context>
<context>
    <name>PlannerReport</name>
    <message>
        <source>No plan to draw.</source>
        <translation>Kein Plan zum Zeichnen.</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Side view, to scale</source>
        <translation>Seitenansicht, maßstäblich</translation>
    </message>
    <message>
        <source>Picture diagonal and panel to lens over lens to screen</source>
        <translation>Bilddiagonale und Panel–Objektiv über Objektiv–Leinwand</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>Das PDF konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>given</source>
        <translation>gegeben</translation>
    </message>
    <message>
        <source>computed</source>
        <translation>berechnet</translation>
    </message>
    <message>
        <source>Given: %1 and %2. The set-up values marked “computed” follow from these two.</source>
        <translation>Gegeben: %1 und %2. Die als „berechnet“ markierten Werte des Aufbaus folgen aus diesen beiden.</translation>
    </message>
    <message>
        <source>Workshop table: the panel&apos;s place across the room</source>
        <translation>Werkstatttabelle: die Lage des Panels über den Raum</translation>
    </message>
    <message>
        <source>No room was given, so there is no table of the panel&apos;s place across it.</source>
        <translation>Es ist kein Raum angegeben, daher gibt es keine Tabelle der Lage des Panels über den Raum.</translation>
    </message>
    <message>
        <source>The lens stays at a focal length of %1; the screen steps by %2 from %3 to %4. Lengths in %5.</source>
        <translation>Das Objektiv behält die Brennweite %1; die Leinwand rückt in Schritten von %2 von %3 bis %4. Längen in %5.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Light engine</source>
        <translation>Beleuchtungseinheit</translation>
    </message>
    <message>
        <source>Light engine from the lamp to the lens, to scale</source>
        <translation>Beleuchtungseinheit von der Lampe bis zum Objektiv, maßstäblich</translation>
    </message>
</context>
<context>
    <name>PlannerResults</name>
    <message>
        <source>needs the panel diagonal</source>
        <translation>braucht die Panel-Diagonale</translation>
    </message>
    <message>
        <source>needs the panel diagonal and resolution</source>
        <translation>braucht Diagonale und Auflösung des Panels</translation>
    </message>
    <message>
        <source>needs the f-number and the panel resolution</source>
        <translation>braucht die Blendenzahl und die Auflösung des Panels</translation>
    </message>
    <message>
        <source>needs the lamp and the panel diagonal</source>
        <translation>braucht die Lampe und die Panel-Diagonale</translation>
    </message>
    <message>
        <source>needs the target luminance and the panel diagonal</source>
        <translation>braucht die Ziel-Leuchtdichte und die Panel-Diagonale</translation>
    </message>
    <message>
        <source>needs the room</source>
        <translation>braucht den Raum</translation>
    </message>
    <message>
        <source>%1 : 1</source>
        <translation>%1 : 1</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 lm</source>
        <translation>%1 lm</translation>
    </message>
    <message>
        <source>%1 lx</source>
        <translation>%1 lx</translation>
    </message>
    <message>
        <source>%1 cd/m²</source>
        <translation>%1 cd/m²</translation>
    </message>
    <message>
        <source>%1 fL</source>
        <translation>%1 fL</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 · invisible beyond %2</source>
        <translation>%1 · unsichtbar ab %2</translation>
    </message>
    <message>
        <source>panel ±%1 · screen ±%2</source>
        <translation>Panel ±%1 · Leinwand ±%2</translation>
    </message>
    <message>
        <source>%1 (panel to lens %2 to %3)</source>
        <translation>%1 (Panel–Objektiv %2 bis %3)</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>no: %1 too near (from %2)</source>
        <translation>nein: %1 zu nah (ab %2)</translation>
    </message>
    <message>
        <source>no: %1 too far (to %2)</source>
        <translation>nein: %1 zu weit (bis %2)</translation>
    </message>
    <message>
        <source>yes (%1 to %2)</source>
        <translation>ja (%1 bis %2)</translation>
    </message>
    <message>
        <source>%1 m³/h (%2 CFM)</source>
        <translation>%1 m³/h (%2 CFM)</translation>
    </message>
</context>
<context>
    <name>PlannerStart</name>
    <message>
        <source>Skarvel Planer: no connection to the graphical desktop (%1).</source>
        <translation>Skarvel Planer: keine Verbindung zur grafischen Oberfläche (%1).</translation>
    </message>
    <message>
        <source>DISPLAY not set</source>
        <translation>DISPLAY nicht gesetzt</translation>
    </message>
    <message>
        <source>Skarvel Planer: fatal error in Qt, the program ends.</source>
        <translation>Skarvel Planer: schwerer Fehler in Qt, das Programm endet.</translation>
    </message>
</context>
<context>
    <name>PlannerUnits</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>in</source>
        <translation>Zoll</translation>
    </message>
</context>
<context>
    <name>PlannerWeb</name>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>The link to this plan was copied.</source>
        <translation>Der Link zu diesem Plan wurde kopiert.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Plan öffnen…</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Plan speichern</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Add mirror</source>
        <translation>Spiegel hinzufügen</translation>
    </message>
    <message>
        <source>Remove mirror %1</source>
        <translation>Spiegel %1 entfernen</translation>
    </message>
    <message>
        <source>Mirror %1</source>
        <translation>Spiegel %1</translation>
    </message>
    <message>
        <source>Distance from the glass</source>
        <translation>Abstand vom Glas</translation>
    </message>
    <message>
        <source>Angle of incidence</source>
        <translation>Einfallswinkel</translation>
    </message>
    <message>
        <source>Reflectance</source>
        <translation>Reflexionsgrad</translation>
    </message>
    <message>
        <source>Open parts file…</source>
        <translation>Bauteildatei öffnen…</translation>
    </message>
    <message>
        <source>There is no part of this name: %1</source>
        <translation>Es gibt kein Bauteil dieses Namens: %1</translation>
    </message>
    <message>
        <source>Point at the chart, or use the arrow keys, to read its figures.</source>
        <translation>Zeigen Sie auf das Diagramm oder nutzen Sie die Pfeiltasten, um seine Werte abzulesen.</translation>
    </message>
    <message>
        <source>The chart&apos;s figures at a point</source>
        <translation>Die Werte des Diagramms an einer Stelle</translation>
    </message>
    <message>
        <source>%1 is saved in the parts file %2, which the browser downloads: put it where the planner looks for your parts.</source>
        <translation>%1 ist in der Bauteildatei %2 gespeichert, die der Browser herunterlädt: Legen Sie sie dorthin, wo der Planer Ihre Bauteile sucht.</translation>
    </message>
    <message>
        <source>The part needs a name.</source>
        <translation>Das Bauteil braucht einen Namen.</translation>
    </message>
    <message>
        <source>Save and download</source>
        <translation>Speichern und herunterladen</translation>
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
        <source>This page works offline, opened straight from disk: it fetches nothing and sends your plans nowhere.</source>
        <translation>Diese Seite funktioniert offline, direkt von der Festplatte geöffnet: Sie lädt nichts nach und sendet Ihre Pläne nirgendwohin.</translation>
    </message>
    <message>
        <source>The plan&apos;s values and results were copied.</source>
        <translation>Die Werte und Ergebnisse des Plans wurden kopiert.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>PlannerWindow</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Something went wrong: %1</source>
        <translation>Etwas ist schiefgegangen: %1</translation>
    </message>
    <message>
        <source>Skarvel plans (*.skarvelplan)</source>
        <translation>Skarvel-Pläne (*.skarvelplan)</translation>
    </message>
    <message>
        <source>“%1” is larger than 1 MB and cannot be a plan; it was not opened.</source>
        <translation>„%1“ ist größer als 1 MB und kann kein Plan sein; die Datei wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>“%1” is incomplete: the file ends in the middle of the plan. It was not opened.</source>
        <translation>„%1“ ist unvollständig: Die Datei endet mitten im Plan. Sie wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>“%1” was saved by a newer version of Skarvel Planer (plan format %2). This version reads plan format %3 only; the file was not opened.</source>
        <translation>„%1“ wurde von einer neueren Version von Skarvel Planer gespeichert (Planformat %2). Diese Version liest nur Planformat %3; die Datei wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>“%1” is damaged or not a plan; it was not opened.</source>
        <translation>„%1“ ist beschädigt oder kein Plan; die Datei wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>“%1” is empty; it was not opened.</source>
        <translation>„%1“ ist leer; die Datei wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>“%1” is not a plan: it is not UTF-8 text. It was not opened.</source>
        <translation>„%1“ ist kein Plan: Die Datei ist kein UTF-8-Text. Sie wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>“%1” gives a plan format too large to be read (this version reads plan format %2 only); it was not opened.</source>
        <translation>„%1“ nennt ein Planformat, das zu groß ist, um gelesen zu werden (diese Version liest nur Planformat %2); die Datei wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a plan; it was not opened.</source>
        <translation>„%1“ ist ein Ordner, kein Plan; er wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>“%1” is not an ordinary file but a device, a pipe or a socket, and cannot be a plan; it was not opened.</source>
        <translation>„%1“ ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket, und kann kein Plan sein; es wurde nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>skarvel::planner::MeasuringDrawing</name>
    <message>
        <source>Measuring the lens</source>
        <translation>Das Objektiv vermessen</translation>
    </message>
    <message>
        <source>Three sketches: the sun from the screen side focuses pf behind the panel-side glass; turned round, sf behind the screen-side glass; a lamp X before the screen-side glass is sharp Y behind the panel-side glass</source>
        <translation>Drei Skizzen: Die Sonne von der Leinwandseite bündelt sich pf hinter dem panelseitigen Glas; umgedreht sf hinter dem leinwandseitigen Glas; eine Lampe X vor dem leinwandseitigen Glas ist Y hinter dem panelseitigen Glas scharf</translation>
    </message>
    <message>
        <source>1. Sun from the screen side</source>
        <translation>1. Sonne von der Leinwandseite</translation>
    </message>
    <message>
        <source>2. Turned round</source>
        <translation>2. Umgedreht</translation>
    </message>
    <message>
        <source>3. Lamp and its picture</source>
        <translation>3. Lampe und ihr Bild</translation>
    </message>
</context>
<context>
    <name>skarvel::planner::MeasuringGuide</name>
    <message>
        <source>Measuring the Lens</source>
        <translation>Das Objektiv vermessen</translation>
    </message>
    <message>
        <source>Hold a card behind the lens in the sun and move it until the sun&apos;s picture is smallest.
1. With the sun on the screen side, measure from the panel-side glass to the card: pf.
2. Turn the lens round and measure from the screen-side glass to the card: sf.
3. Put a small lamp X before the screen-side glass, a few focal lengths away, and find its sharp picture on the card: Y from the panel-side glass.
Measure the lens&apos;s length from glass to glass with a ruler.</source>
        <translation>Halten Sie in der Sonne eine Karte hinter das Objektiv und verschieben Sie sie, bis das Bild der Sonne am kleinsten ist.
1. Mit der Sonne auf der Leinwandseite messen Sie vom panelseitigen Glas bis zur Karte: pf.
2. Drehen Sie das Objektiv um und messen Sie vom leinwandseitigen Glas bis zur Karte: sf.
3. Stellen Sie eine kleine Lampe X vor das leinwandseitige Glas, einige Brennweiten entfernt, und suchen Sie ihr scharfes Bild auf der Karte: Y ab dem panelseitigen Glas.
Messen Sie die Baulänge des Objektivs von Glas zu Glas mit einem Lineal.</translation>
    </message>
    <message>
        <source>pf, panel-side focus</source>
        <translation>pf, Panel-Brennpunkt</translation>
    </message>
    <message>
        <source>sf, screen-side focus</source>
        <translation>sf, Leinwand-Brennpunkt</translation>
    </message>
    <message>
        <source>X, lamp to screen-side glass</source>
        <translation>X, Lampe bis leinwandseitiges Glas</translation>
    </message>
    <message>
        <source>Y, panel-side glass to the lamp&apos;s picture</source>
        <translation>Y, panelseitiges Glas bis Bild der Lampe</translation>
    </message>
    <message>
        <source>Lens length, glass to glass</source>
        <translation>Baulänge, Glas bis Glas</translation>
    </message>
    <message>
        <source>In the window&apos;s unit, or with its own (&quot;35 mm&quot;)</source>
        <translation>In der Einheit des Fensters oder mit eigener („35 mm“)</translation>
    </message>
    <message>
        <source>&amp;Fill in the lens fields</source>
        <translation>In die Objektiv&amp;felder übernehmen</translation>
    </message>
    <message>
        <source>Writes the measurements into the lens&apos;s fields of the form</source>
        <translation>Schreibt die Messwerte in die Felder des Objektivs im Formular</translation>
    </message>
    <message>
        <source>Closes the guide; the lens&apos;s fields keep what was filled in</source>
        <translation>Schließt die Anleitung; die Felder des Objektivs behalten, was übernommen wurde</translation>
    </message>
</context>
<context>
    <name>skarvel::planner::MirrorList</name>
    <message>
        <source>Distance (cm)</source>
        <translation>Abstand (cm)</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Winkel (°)</translation>
    </message>
    <message>
        <source>Reflectance</source>
        <translation>Reflexionsgrad</translation>
    </message>
    <message>
        <source>Add mirror</source>
        <translation>Spiegel hinzufügen</translation>
    </message>
    <message>
        <source>Adds a fold mirror, up to four</source>
        <translation>Fügt einen Umlenkspiegel hinzu, bis zu vier</translation>
    </message>
    <message>
        <source>Remove mirror</source>
        <translation>Spiegel entfernen</translation>
    </message>
    <message>
        <source>Removes the chosen mirror, or the last</source>
        <translation>Entfernt den gewählten Spiegel, sonst den letzten</translation>
    </message>
</context>
<context>
    <name>skarvel::planner::PlanChart</name>
    <message>
        <source>Enter two set-up values to see the chart.</source>
        <translation>Geben Sie zwei Werte des Aufbaus ein, um das Diagramm zu sehen.</translation>
    </message>
    <message>
        <source>This plan&apos;s figures are beyond what the chart can draw.</source>
        <translation>Die Werte dieses Plans liegen jenseits dessen, was das Diagramm zeichnen kann.</translation>
    </message>
    <message>
        <source>room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Chart of the picture diagonal and the panel distance over the screen distance</source>
        <translation>Diagramm der Bilddiagonale und des Panelabstands über dem Leinwandabstand</translation>
    </message>
    <message>
        <source>No plan to plot.</source>
        <translation>Kein Plan für das Diagramm.</translation>
    </message>
    <message>
        <source>Lens to screen from %1 to %2 for a focal length of %3.</source>
        <translation>Objektiv–Leinwand von %1 bis %2 bei einer Brennweite von %3.</translation>
    </message>
    <message>
        <source>Magnification from %1 to %2.</source>
        <translation>Vergrößerung von %1 bis %2.</translation>
    </message>
    <message>
        <source>Picture diagonal from %1 to %2.</source>
        <translation>Bilddiagonale von %1 bis %2.</translation>
    </message>
    <message>
        <source>Panel to lens from %1 to %2.</source>
        <translation>Panel–Objektiv von %1 bis %2.</translation>
    </message>
    <message>
        <source>Room from %1 to %2, shaded.</source>
        <translation>Raum von %1 bis %2, schattiert.</translation>
    </message>
    <message>
        <source>Plan at lens to screen %1: magnification %2, panel to lens %3.</source>
        <translation>Plan bei Objektiv–Leinwand %1: Vergrößerung %2, Panel–Objektiv %3.</translation>
    </message>
    <message>
        <source>Plan at lens to screen %1: picture diagonal %2, panel to lens %3.</source>
        <translation>Plan bei Objektiv–Leinwand %1: Bilddiagonale %2, Panel–Objektiv %3.</translation>
    </message>
    <message>
        <source>These are the last figures that had a solution.</source>
        <translation>Dies sind die letzten Werte, die eine Lösung hatten.</translation>
    </message>
    <message>
        <source>magnification M</source>
        <translation>Vergrößerung V</translation>
    </message>
    <message>
        <source>picture diagonal D</source>
        <translation>Bilddiagonale D</translation>
    </message>
    <message>
        <source>panel to lens g</source>
        <translation>Panel–Objektiv g</translation>
    </message>
    <message>
        <source>lens to screen b (%1)</source>
        <translation>Objektiv–Leinwand b (%1)</translation>
    </message>
    <message>
        <source>M</source>
        <translation>V</translation>
    </message>
    <message>
        <source>D (%1)</source>
        <translation>D (%1)</translation>
    </message>
    <message>
        <source>g (%1)</source>
        <translation>g (%1)</translation>
    </message>
    <message>
        <source>M: magnification (left), g: panel to lens (right), over b: lens to screen</source>
        <translation>V: Vergrößerung (links), g: Panel–Objektiv (rechts), über b: Objektiv–Leinwand</translation>
    </message>
    <message>
        <source>D: picture diagonal (left), g: panel to lens (right), over b: lens to screen</source>
        <translation>D: Bilddiagonale (links), g: Panel–Objektiv (rechts), über b: Objektiv–Leinwand</translation>
    </message>
    <message>
        <source>These values have no solution: the fields say why.</source>
        <translation>Diese Werte haben keine Lösung: Die Felder sagen, warum.</translation>
    </message>
    <message>
        <source>plan&apos;s M</source>
        <translation>V des Plans</translation>
    </message>
    <message>
        <source>plan&apos;s D</source>
        <translation>D des Plans</translation>
    </message>
    <message>
        <source>plan&apos;s g</source>
        <translation>g des Plans</translation>
    </message>
    <message>
        <source>b = %1: M = %2, g = %3</source>
        <translation>b = %1: V = %2, g = %3</translation>
    </message>
    <message>
        <source>b = %1: D = %2, g = %3</source>
        <translation>b = %1: D = %2, g = %3</translation>
    </message>
</context>
<context>
    <name>skarvel::planner::PlanForm</name>
    <message>
        <source>Shows or hides the light engine: the lamp, the Fresnels, the mirrors and the cooling</source>
        <translation>Zeigt oder verbirgt die Beleuchtungseinheit: die Lampe, die Fresnellinsen, die Spiegel und die Kühlung</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>Einhei&amp;t</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>The unit of every length in the window</source>
        <translation>Die Einheit aller Längen im Fenster</translation>
    </message>
    <message>
        <source>given</source>
        <translation>gegeben</translation>
    </message>
    <message>
        <source>%1 given</source>
        <translation>%1 gegeben</translation>
    </message>
    <message>
        <source>Makes this value one of the two given ones; of the others, the one given longest ago is computed instead</source>
        <translation>Macht diesen Wert zu einem der beiden gegebenen; von den anderen wird der am längsten gegebene stattdessen berechnet</translation>
    </message>
    <message>
        <source>Unit of the panel diagonal</source>
        <translation>Einheit der Panel-Diagonale</translation>
    </message>
    <message>
        <source>Centimetres or inches</source>
        <translation>Zentimeter oder Zoll</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>lm</source>
        <translation>lm</translation>
    </message>
    <message>
        <source>cd/m²</source>
        <translation>cd/m²</translation>
    </message>
    <message>
        <source>Enlarging, %1 ×</source>
        <translation>Vergrößernd, %1 ×</translation>
    </message>
    <message>
        <source>Reducing, %1 ×</source>
        <translation>Verkleinernd, %1 ×</translation>
    </message>
    <message>
        <source>%1. Problem: %2</source>
        <translation>%1. Problem: %2</translation>
    </message>
    <message>
        <source>required</source>
        <translation>erforderlich</translation>
    </message>
    <message>
        <source>%1. Required: type a value.</source>
        <translation>%1. Erforderlich: bitte einen Wert eingeben.</translation>
    </message>
    <message>
        <source>In %1. A length may be typed in another unit after its number, such as 3.5 m, 350 mm or 12 in.</source>
        <translation>In %1. Eine Länge kann auch in einer anderen Einheit eingegeben werden, die Einheit nach der Zahl, etwa 3,5 m, 350 mm oder 12 Zoll.</translation>
    </message>
    <message>
        <source>pin</source>
        <translation>fixieren</translation>
    </message>
    <message>
        <source>Pin the focal length</source>
        <translation>Brennweite fixieren</translation>
    </message>
    <message>
        <source>Keeps the lens you own given: a value typed elsewhere takes the place of the other given, never of the focal length</source>
        <translation>Hält das Objektiv, das Sie besitzen, gegeben: ein anderswo eingegebener Wert tritt an die Stelle des anderen gegebenen Werts, nie an die der Brennweite</translation>
    </message>
    <message>
        <source>Given: typed by you, the other values are computed from it</source>
        <translation>Gegeben: von Ihnen eingegeben, die anderen Werte werden daraus berechnet</translation>
    </message>
    <message>
        <source>Computed; click or type a value to make it given</source>
        <translation>Berechnet; klicken Sie oder geben Sie einen Wert ein, um ihn zum gegebenen Wert zu machen</translation>
    </message>
    <message>
        <source>Described by</source>
        <translation>Beschrieben durch</translation>
    </message>
    <message>
        <source>Lens described by</source>
        <translation>Objektiv beschrieben durch</translation>
    </message>
    <message>
        <source>How you know the lens: its focal length alone, its data sheet, your own measurements or its prescription; only that way&apos;s fields are used</source>
        <translation>Wie Sie das Objektiv kennen: nur seine Brennweite, sein Datenblatt, Ihre eigenen Messungen oder seine Flächendaten; nur die Felder dieser Art zählen</translation>
    </message>
    <message>
        <source>How to measure…</source>
        <translation>So wird gemessen…</translation>
    </message>
    <message>
        <source>Shows how to measure the lens with the sun, a small lamp and a ruler, with fields that fill the lens&apos;s fields</source>
        <translation>Zeigt, wie man das Objektiv mit der Sonne, einer kleinen Lampe und einem Lineal vermisst, mit Feldern, die die Felder des Objektivs füllen</translation>
    </message>
    <message>
        <source>How to measure the lens</source>
        <translation>So wird das Objektiv vermessen</translation>
    </message>
    <message>
        <source>Fold mirrors, up to four, each with its distance from the screen-side glass, its angle of incidence and its reflectance: 0.97 for a front-surface mirror, about 0.8 for an ordinary one, which shows a ghost picture; optional</source>
        <translation>Umlenkspiegel, bis zu vier, jeder mit seinem Abstand ab dem leinwandseitigen Glas, seinem Einfallswinkel und seinem Reflexionsgrad: 0,97 für einen Oberflächenspiegel, etwa 0,8 für einen gewöhnlichen, der ein Geisterbild zeigt; optional</translation>
    </message>
    <message>
        <source>Choose a part</source>
        <translation>Bauteil wählen</translation>
    </message>
    <message>
        <source>Save as part…</source>
        <translation>Als Bauteil speichern…</translation>
    </message>
</context>
<context>
    <name>skarvel::planner::PlannerWindow</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Export Report as &amp;PDF…</source>
        <translation>Bericht als &amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;Table as CSV…</source>
        <translation>&amp;Tabelle als CSV exportieren…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>Ergebnisse &amp;kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>“%1” could not be opened: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Plan speichern</translation>
    </message>
    <message>
        <source>The plan could not be saved as “%1”: %2. Any file there before is unchanged.</source>
        <translation>Der Plan konnte nicht als „%1“ gespeichert werden: %2. Eine Datei, die dort schon war, ist unverändert.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Export Table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>CSV-Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be written: %1</source>
        <translation>Die Tabelle konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plan: %1</translation>
    </message>
    <message>
        <source>No recent plans</source>
        <translation>Keine zuletzt geöffneten Pläne</translation>
    </message>
    <message>
        <source>%1[*] — Skarvel Planer</source>
        <translation>%1[*] – Skarvel Planer</translation>
    </message>
    <message>
        <source>The values of the plan, in groups</source>
        <translation>Die Werte des Plans, in Gruppen</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Skarvel Planer — %1</source>
        <translation>Skarvel Planer – %1</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Der Bericht konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Pr&amp;int…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Copy Side &amp;View as Picture</source>
        <translation>&amp;Seitenansicht als Bild kopieren</translation>
    </message>
    <message>
        <source>Copy C&amp;hart as Picture</source>
        <translation>&amp;Diagramm als Bild kopieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Planner &amp;Help</source>
        <translation>&amp;Hilfe zum Planer</translation>
    </message>
    <message>
        <source>&amp;About Skarvel Planer</source>
        <translation>&amp;Über Skarvel Planer</translation>
    </message>
    <message>
        <source>The report could not be printed: %1</source>
        <translation>Der Bericht konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>Planner Help</source>
        <translation>Hilfe zum Planer</translation>
    </message>
    <message>
        <source>About Skarvel Planer</source>
        <translation>Über Skarvel Planer</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Plans</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Needs a plan with a solution: two set-up values that fit together.</source>
        <translation>Braucht einen Plan mit Lösung: zwei Werte des Aufbaus, die zusammenpassen.</translation>
    </message>
    <message>
        <source>Needs the room: the table steps the screen from its nearest to its farthest distance.</source>
        <translation>Braucht den Raum: Die Tabelle führt die Leinwand von ihrem nächsten bis zu ihrem weitesten Abstand.</translation>
    </message>
    <message>
        <source>The panel&apos;s place and the picture&apos;s size across the room, as a table for a spreadsheet</source>
        <translation>Die Lage des Panels und die Bildgröße über den Raum, als Tabelle für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Export &amp;Table as CSV… (needs a solution)</source>
        <translation>&amp;Tabelle als CSV exportieren… (braucht eine Lösung)</translation>
    </message>
    <message>
        <source>Export &amp;Table as CSV… (needs the room)</source>
        <translation>&amp;Tabelle als CSV exportieren… (braucht den Raum)</translation>
    </message>
    <message>
        <source>The plan&apos;s report as a PDF file</source>
        <translation>Der Bericht des Plans als PDF-Datei</translation>
    </message>
    <message>
        <source>Prints the plan&apos;s report</source>
        <translation>Druckt den Bericht des Plans</translation>
    </message>
    <message>
        <source>Open Prescription</source>
        <translation>Flächendaten öffnen</translation>
    </message>
    <message>
        <source>Prescriptions (*.txt *.rx);;All files (*)</source>
        <translation>Flächendaten (*.txt *.rx);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>skarvel::planner::PrescriptionPanel</name>
    <message>
        <source>Open prescription…</source>
        <translation>Flächendaten öffnen…</translation>
    </message>
    <message>
        <source>Reads the lens&apos;s surfaces from a text file: one surface a line, as radius, thickness and index in mm</source>
        <translation>Liest die Flächen des Objektivs aus einer Textdatei: eine Fläche je Zeile, als Radius, Dicke und Brechzahl in mm</translation>
    </message>
    <message>
        <source>Open prescription</source>
        <translation>Flächendaten öffnen</translation>
    </message>
    <message>
        <source>Paste prescription</source>
        <translation>Flächendaten einfügen</translation>
    </message>
    <message>
        <source>Reads the lens&apos;s surfaces from the text on the clipboard</source>
        <translation>Liest die Flächen des Objektivs aus dem Text in der Zwischenablage</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Radius (mm)</source>
        <translation>Radius (mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Dicke (mm)</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Brechzahl</translation>
    </message>
    <message>
        <source>Surfaces of the prescription</source>
        <translation>Flächen der Flächendaten</translation>
    </message>
    <message>
        <source>The lens&apos;s surfaces in the order light from the panel meets them; read only</source>
        <translation>Die Flächen des Objektivs in der Reihenfolge, in der Licht vom Panel sie trifft; nur zum Lesen</translation>
    </message>
    <message>
        <source>Open a prescription&apos;s file or paste its text.</source>
        <translation>Öffnen Sie eine Datei mit Flächendaten oder fügen Sie ihren Text ein.</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>plan</translation>
    </message>
    <message>
        <source>Focal length %1, length %2, panel-side focus %3, screen-side focus %4</source>
        <translation>Brennweite %1, Baulänge %2, Panel-Brennpunkt %3, Leinwand-Brennpunkt %4</translation>
    </message>
</context>
<context>
    <name>skarvel::planner::SideView</name>
    <message>
        <source>Side view, to scale</source>
        <translation>Seitenansicht, maßstäblich</translation>
    </message>
    <message>
        <source>No plan to draw.</source>
        <translation>Kein Plan zum Zeichnen.</translation>
    </message>
    <message>
        <source>Panel to lens g = %1, lens to screen b = %2, magnification %3.</source>
        <translation>Panel–Objektiv g = %1, Objektiv–Leinwand b = %2, Vergrößerung %3.</translation>
    </message>
    <message>
        <source>Picture height %1, panel height %2.</source>
        <translation>Bildhöhe %1, Panelhöhe %2.</translation>
    </message>
    <message>
        <source>Field Fresnel focal length about %1.</source>
        <translation>Brennweite der Feld-Fresnellinse etwa %1.</translation>
    </message>
    <message>
        <source>These are the last figures that had a solution.</source>
        <translation>Dies sind die letzten Werte, die eine Lösung hatten.</translation>
    </message>
    <message>
        <source>H = %1</source>
        <translation>H = %1</translation>
    </message>
    <message>
        <source>Enter two set-up values to see the projector to scale.</source>
        <translation>Geben Sie zwei Werte des Aufbaus ein, um den Projektor maßstäblich zu sehen.</translation>
    </message>
    <message>
        <source>panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>screen</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>g = %1</source>
        <translation>g = %1</translation>
    </message>
    <message>
        <source>b = %1</source>
        <translation>b = %1</translation>
    </message>
    <message>
        <source>field Fresnel at the panel: f ≈ %1</source>
        <translation>Feld-Fresnellinse am Panel: f ≈ %1</translation>
    </message>
    <message>
        <source>These values have no solution: the fields say why.</source>
        <translation>Diese Werte haben keine Lösung: Die Felder sagen, warum.</translation>
    </message>
    <message>
        <source>Panel to glass a = %1, glass to screen c = %2.</source>
        <translation>Panel–Glas a = %1, Glas–Leinwand c = %2.</translation>
    </message>
    <message>
        <source>No lamp distance puts the lamp&apos;s image into the pupil.</source>
        <translation>Kein Lampenabstand bringt das Lampenbild in die Pupille.</translation>
    </message>
    <message>
        <source>The lamp stands inside the condenser&apos;s focal length: it forms no image.</source>
        <translation>Die Lampe steht innerhalb der Brennweite des Kondensors: Sie bildet kein Bild.</translation>
    </message>
    <message>
        <source>The lamp&apos;s image lands in the lens&apos;s pupil.</source>
        <translation>Das Lampenbild fällt in die Objektivpupille.</translation>
    </message>
    <message>
        <source>The lamp&apos;s image lands %1 before the lens&apos;s pupil.</source>
        <translation>Das Lampenbild fällt %1 vor die Objektivpupille.</translation>
    </message>
    <message>
        <source>The lamp&apos;s image lands %1 beyond the lens&apos;s pupil.</source>
        <translation>Das Lampenbild fällt %1 hinter die Objektivpupille.</translation>
    </message>
    <message>
        <source>lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>condenser</source>
        <translation>Kondensor</translation>
    </message>
    <message>
        <source>field Fresnel</source>
        <translation>Feld-Fresnel</translation>
    </message>
    <message>
        <source>collimator</source>
        <translation>Kollimator</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>H′</source>
        <translation>H′</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F′</source>
        <translation>F′</translation>
    </message>
    <message>
        <source>mirror %1</source>
        <translation>Spiegel %1</translation>
    </message>
    <message>
        <source>lamp image</source>
        <translation>Lampenbild</translation>
    </message>
    <message>
        <source>a = %1</source>
        <translation>a = %1</translation>
    </message>
    <message>
        <source>c = %1</source>
        <translation>c = %1</translation>
    </message>
    <message>
        <source>u = %1</source>
        <translation>u = %1</translation>
    </message>
    <message>
        <source>Tilted, the picture is %1 wide at the top, %2 at the bottom and %3 high on the screen.</source>
        <translation>Geneigt ist das Bild oben %1 breit, unten %2 und auf der Leinwand %3 hoch.</translation>
    </message>
    <message>
        <source>The panel needs an image circle of %1.</source>
        <translation>Das Panel braucht einen Bildkreis von %1.</translation>
    </message>
    <message>
        <source>Covered: the panel needs an image circle of %1, the lens draws %2.</source>
        <translation>Abgedeckt: Das Panel braucht einen Bildkreis von %1, das Objektiv zeichnet %2.</translation>
    </message>
    <message>
        <source>Not covered: the panel needs an image circle of %1, the lens draws only %2.</source>
        <translation>Nicht abgedeckt: Das Panel braucht einen Bildkreis von %1, das Objektiv zeichnet nur %2.</translation>
    </message>
</context>
<context>
    <name>skarvel::planner::WorkshopStepMenu</name>
    <message>
        <source>How far the screen moves from one row of the report&apos;s workshop table to the next</source>
        <translation>Wie weit die Leinwand von einer Zeile der Werkstatttabelle im Bericht zur nächsten rückt</translation>
    </message>
    <message>
        <source>&amp;Workshop Table Step</source>
        <translation>&amp;Werkstatttabelle: Schrittweite</translation>
    </message>
</context>
</TS>
