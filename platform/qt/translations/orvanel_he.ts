<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>Orvanel</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;מעבר</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Check For &amp;Updates</source>
        <translation>בדיקת &amp;עדכונים</translation>
    </message>
    <message>
        <source>C&amp;hoose Article</source>
        <translation>&amp;בחירת פרק</translation>
    </message>
    <message>
        <source>F&amp;ont</source>
        <translation>&amp;גופן</translation>
    </message>
    <message>
        <source>Re&amp;verse</source>
        <translation>&amp;היפוך</translation>
    </message>
    <message>
        <source>Fu&amp;ll Screen</source>
        <translation>מסך &amp;מלא</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ה&amp;עתקה</translation>
    </message>
    <message>
        <source>Append &amp;to ClipBoard</source>
        <translation>הו&amp;ספה ללוח</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>ה&amp;דפסה...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;מפתח</translation>
    </message>
    <message>
        <source>&amp;Bookmark</source>
        <translation>סי&amp;מנייה</translation>
    </message>
    <message>
        <source>&amp;Previous Article</source>
        <translation>הפרק ה&amp;קודם</translation>
    </message>
    <message>
        <source>&amp;Next Article</source>
        <translation>הפרק ה&amp;בא</translation>
    </message>
    <message>
        <source>Go &amp;To...</source>
        <translation>מעבר &amp;אל...</translation>
    </message>
    <message>
        <source>&amp;Find All...</source>
        <translation>מציאת ה&amp;כול...</translation>
    </message>
    <message>
        <source>Toda&amp;y's Psalms</source>
        <translation>תהלים של &amp;היום</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;חיפוש</translation>
    </message>
    <message>
        <source>Search A&amp;gain</source>
        <translation>חיפוש &amp;נוסף</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>מעבר</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Choose Section</source>
        <translation>בחירת פרק</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>בחירת גופן</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>מעבר אל</translation>
    </message>
    <message>
        <source>Find All</source>
        <translation>מציאת הכול</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Final letters match their plain forms</source>
        <translation>אותיות סופיות כאותיות רגילות</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>מילים שלמות</translation>
    </message>
    <message>
        <source>Search &amp;notes too</source>
        <translation>חיפוש גם ב&amp;הערות</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>גופן</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>תבנית</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>מקום</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>מקומות</translation>
    </message>
    <message>
        <source>Previous Article</source>
        <translation>הפרק הקודם</translation>
    </message>
    <message>
        <source>Choose Article</source>
        <translation>בחירת פרק</translation>
    </message>
    <message>
        <source>Next Article</source>
        <translation>הפרק הבא</translation>
    </message>
    <message>
        <source>Search Again</source>
        <translation>חיפוש נוסף</translation>
    </message>
    <message>
        <source>Printing is not available: the printer module could not be loaded.</source>
        <translation>ההדפסה אינה זמינה: לא ניתן לטעון את מודול המדפסת.</translation>
    </message>
    <message>
        <source>Not Found!</source>
        <translation>לא נמצא!</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>לא נמצא</translation>
    </message>
    <message>
        <source>%1 places</source>
        <translation>%1 מקומות</translation>
    </message>
    <message>
        <source>%1 place</source>
        <translation>מקום אחד</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>הערה אחת</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 הערות</translation>
    </message>
    <message>
        <source>%1 place, %2 note</source>
        <translation>מקום אחד, הערה אחת</translation>
    </message>
    <message>
        <source>%1 place, %2 notes</source>
        <translation>מקום אחד, %2 הערות</translation>
    </message>
    <message>
        <source>%1 places, %2 note</source>
        <translation>%1 מקומות, הערה אחת</translation>
    </message>
    <message>
        <source>%1 places, %2 notes</source>
        <translation>%1 מקומות, %2 הערות</translation>
    </message>
    <message>
        <source>Remove Bookmark?

Cancel - Don't ask again</source>
        <translation>להסיר את הסימנייה?

ביטול - לא לשאול שוב</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>סימנייה</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>המשאב לא נמצא</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>ייצוא PDF</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>מסמכי PDF</translation>
    </message>
    <message>
        <source>usage: orvanel [/today]           /today: open at the day's psalms of the monthly cycle
</source>
        <translation>שימוש: orvanel [/today]           /today: פתיחה במזמורי היום במחזור החודשי
</translation>
    </message>
    <message>
        <source>       orvanel --close            close the running reader, its settings saved
</source>
        <translation>       orvanel --close            סגירת הקורא הפועל, והגדרותיו נשמרות
</translation>
    </message>
    <message>
        <source>       orvanel --render N --out FILE.png [--size WxH] [--font FACE:SIZE] [--top ROW]
               [--select START:END] [--night]   paint article N's page into a PNG
</source>
        <translation>       orvanel --render N --out FILE.png [--size WxH] [--font FACE:SIZE] [--top ROW]
               [--select START:END] [--night]   ציור העמוד של פרק N לקובץ PNG (בצבעי לילה עם --night)
</translation>
    </message>
    <message>
        <source>       orvanel --today [YYYY-MM-DD] print the Hebrew date and the psalms of the day
</source>
        <translation>       orvanel --today [YYYY-MM-DD] הדפסת התאריך העברי ומזמורי היום
</translation>
    </message>
    <message>
        <source>       orvanel --go PLACE         open at a place (&quot;משלי ג ה&quot;, &quot;Ps 23:1-3&quot;), or send the
                                  running reader there; exit 2 for a place it cannot read
</source>
        <translation>       orvanel --go PLACE         פתיחה במקום (&quot;משלי ג ה&quot;, &quot;Ps 23:1-3&quot;), או שליחת הקורא
                                  הפועל לשם; יציאה ב-2 למקום שאינו מובן
</translation>
    </message>
    <message>
        <source>       orvanel --find PATTERN [--whole-words] [--exact-finals]
               print every verse where PATTERN occurs (* any run, ? any one letter):
               PLACE&lt;TAB&gt;verse; exit 0 found, 1 nothing found, 2 a pattern it cannot take
</source>
        <translation>       orvanel --find PATTERN [--whole-words] [--exact-finals]
               הדפסת כל פסוק שבו PATTERN מופיע (* רצף כלשהו, ? אות אחת כלשהי):
               PLACE&lt;TAB&gt;פסוק; יציאה ב-0 נמצא, 1 לא נמצא דבר, 2 תבנית שאינה מתקבלת
</translation>
    </message>
    <message>
        <source>       orvanel --pdf PLACE --out FILE.pdf
               set a chapter, a run of verses or of chapters (&quot;תהלים כג-כד&quot;) as the page
               shows it into a PDF on the locale's paper; exit 1 not written, 2 a bad place
</source>
        <translation>       orvanel --pdf PLACE --out FILE.pdf
               פרק, רצף פסוקים או רצף פרקים (&quot;תהלים כג-כד&quot;) כפי שהעמוד מציג אותם, לקובץ
               PDF בגודל הנייר של האזור; יציאה ב-1 לא נכתב, 2 מקום שגוי
</translation>
    </message>
    <message>
        <source>       orvanel --export-notes FILE   write every note to FILE: Markdown (.md) or HTML (.html)
</source>
        <translation>       orvanel --export-notes FILE   כתיבת כל ההערות לקובץ FILE: ‏Markdown ‏(.md) או HTML ‏(.html)
</translation>
    </message>
    <message>
        <source>       orvanel --import-notes FILE.md  add the notes of a Markdown export not there already
</source>
        <translation>       orvanel --import-notes FILE.md  הוספת ההערות מקובץ Markdown שיוצא, אלה שאינן כבר קיימות
</translation>
    </message>
    <message>
        <source>       orvanel --help | --version
environment: ORVANEL_TODAY=YYYY-MM-DD  the day /today and --today take as today
             XDG_DATA_HOME=DIR  the notes are kept in DIR/Quillfen/Orvanel/notes.sqlite
</source>
        <translation>       orvanel --help | --version
סביבה: ORVANEL_TODAY=YYYY-MM-DD  היום ש-/today ו---today מחשיבים כהיום
             XDG_DATA_HOME=DIR  ההערות נשמרות ב-DIR/Quillfen/Orvanel/notes.sqlite
</translation>
    </message>
    <message>
        <source>Ni&amp;ght</source>
        <translation>&amp;לילה</translation>
    </message>
    <message>
        <source>Add &amp;Note...</source>
        <translation>הוספת &amp;הערה...</translation>
    </message>
    <message>
        <source>Note&amp;s...</source>
        <translation>ה&amp;ערות...</translation>
    </message>
    <message>
        <source>&amp;Export Notes...</source>
        <translation>&amp;ייצוא הערות...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>ייצוא ל-&amp;PDF...</translation>
    </message>
    <message>
        <source>Citation A&amp;fter</source>
        <translation>מראה מקום &amp;אחרי</translation>
    </message>
    <message>
        <source>Citation &amp;Before</source>
        <translation>מראה מקום &amp;לפני</translation>
    </message>
    <message>
        <source>No Citat&amp;ion</source>
        <translation>&amp;בלי מראה מקום</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>סינון</translation>
    </message>
    <message>
        <source>Hebrew keyboard</source>
        <translation>מקלדת עברית</translation>
    </message>
    <message>
        <source>Latin letters</source>
        <translation>אותיות לטיניות</translation>
    </message>
    <message>
        <source>8-bit Hebrew</source>
        <translation>עברית 8 סיביות</translation>
    </message>
    <message>
        <source>Unicode Hebrew</source>
        <translation>עברית יוניקוד</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>הערה</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>הערות</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>כותרת</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Copy Chapter</source>
        <translation>העתקת הפרק</translation>
    </message>
    <message>
        <source>Append to Clipboard</source>
        <translation>הוספה ללוח</translation>
    </message>
    <message>
        <source>Go To...</source>
        <translation>מעבר אל...</translation>
    </message>
    <message>
        <source>Add Note...</source>
        <translation>הוספת הערה...</translation>
    </message>
    <message>
        <source>%1 The reader goes on without notes and leaves the file as it is.</source>
        <translation>%1 הקורא ממשיך בלי הערות ומשאיר את הקובץ כמות שהוא.</translation>
    </message>
    <message>
        <source>%1 has %2 chapters</source>
        <translation>ב־%1 יש %2 פרקים</translation>
    </message>
    <message>
        <source>%1 has %2 verses</source>
        <translation>ב־%1 יש %2 פסוקים</translation>
    </message>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD: "%2"</source>
        <translation>%1 אינו תאריך בצורה YYYY-MM-DD: "%2"</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>האפשרות %1 צריכה ערך</translation>
    </message>
    <message>
        <source>%1 note added, %2 already there</source>
        <translation>%1 הערה נוספה, %2 כבר היו שם</translation>
    </message>
    <message>
        <source>%1 notes added, %2 already there</source>
        <translation>%1 הערות נוספו, %2 כבר היו שם</translation>
    </message>
    <message>
        <source>%1 note written to %2</source>
        <translation>%1 הערה נכתבה אל %2</translation>
    </message>
    <message>
        <source>%1 notes written to %2</source>
        <translation>%1 הערות נכתבו אל %2</translation>
    </message>
    <message>
        <source>%1 note written to %2.</source>
        <translation>%1 הערה נכתבה אל %2.</translation>
    </message>
    <message>
        <source>%1 notes written to %2.</source>
        <translation>%1 הערות נכתבו אל %2.</translation>
    </message>
    <message>
        <source>%1 takes one file</source>
        <translation>האפשרות %1 מקבלת קובץ אחד</translation>
    </message>
    <message>
        <source>%1: cannot be examined: %2</source>
        <translation>%1: אי אפשר לבדוק אותו: %2</translation>
    </message>
    <message>
        <source>%1: cannot be flushed to disk: %2</source>
        <translation>%1: אי אפשר להעביר אותו עד הסוף לדיסק: %2</translation>
    </message>
    <message>
        <source>%1: cannot be given its permissions: %2</source>
        <translation>%1: אי אפשר לתת לו את ההרשאות שלו: %2</translation>
    </message>
    <message>
        <source>%1: cannot be opened for writing: %2</source>
        <translation>%1: אי אפשר לפתוח אותו לכתיבה: %2</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: אי אפשר לקרוא אותו</translation>
    </message>
    <message>
        <source>%1: cannot be replaced: %2</source>
        <translation>%1: אי אפשר להחליף אותו: %2</translation>
    </message>
    <message>
        <source>%1: cannot be resolved: %2</source>
        <translation>%1: אי אפשר למצוא לאן הוא מפנה: %2</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: אי אפשר לכתוב אותו: %2</translation>
    </message>
    <message>
        <source>%1: no temporary file can be created beside it: %2</source>
        <translation>%1: אי אפשר ליצור קובץ זמני לצדו: %2</translation>
    </message>
    <message>
        <source>%1: notes are imported from Markdown, a name ending in .md</source>
        <translation>%1: הערות מייבאים מ־Markdown, מקובץ ששמו מסתיים ב־.md</translation>
    </message>
    <message>
        <source>%1: the name must end in .md (Markdown) or .html (HTML)</source>
        <translation>%1: השם צריך להסתיים ב־.md (Markdown) או ב־.html (HTML)</translation>
    </message>
    <message>
        <source>%1: the picture cannot be encoded as PNG</source>
        <translation>%1: אי אפשר לקודד את התמונה כ־PNG</translation>
    </message>
    <message>
        <source>%1: the text cannot be read from the book</source>
        <translation>%1: אי אפשר לקרוא את הטקסט מהספר</translation>
    </message>
    <message>
        <source>--find does not take %1</source>
        <translation>האפשרות --find אינה מקבלת את %1</translation>
    </message>
    <message>
        <source>--find needs a pattern</source>
        <translation>האפשרות --find צריכה תבנית</translation>
    </message>
    <message>
        <source>--find takes one pattern; quote one with spaces</source>
        <translation>האפשרות --find מקבלת תבנית אחת; תבנית עם רווחים שמים במירכאות</translation>
    </message>
    <message>
        <source>--font needs FACE:SIZE, a face of at most %1 characters and a size other than 0</source>
        <translation>האפשרות --font צריכה FACE:SIZE, גופן של %1 תווים לכל היותר וגודל שאינו 0</translation>
    </message>
    <message>
        <source>--out needs a file name</source>
        <translation>האפשרות --out צריכה שם קובץ</translation>
    </message>
    <message>
        <source>--pdf does not take %1</source>
        <translation>האפשרות --pdf אינה מקבלת את %1</translation>
    </message>
    <message>
        <source>--pdf needs --out FILE.pdf</source>
        <translation>האפשרות --pdf צריכה את --out FILE.pdf</translation>
    </message>
    <message>
        <source>--render needs --out FILE.png</source>
        <translation>האפשרות --render צריכה את --out FILE.png</translation>
    </message>
    <message>
        <source>--render needs an article number from 1 to %1</source>
        <translation>האפשרות --render צריכה מספר פרק מ־1 עד %1</translation>
    </message>
    <message>
        <source>--select needs START:END with 0 &lt;= START &lt;= END &lt;= 65535</source>
        <translation>האפשרות --select צריכה START:END כאשר 0 &lt;= START &lt;= END &lt;= 65535</translation>
    </message>
    <message>
        <source>--size needs WIDTHxHEIGHT, each from 1 to %1</source>
        <translation>האפשרות --size צריכה WIDTHxHEIGHT, כל אחד מ־1 עד %1</translation>
    </message>
    <message>
        <source>--today takes one date at most: --today [YYYY-MM-DD]</source>
        <translation>האפשרות --today מקבלת תאריך אחד לכל היותר: --today [YYYY-MM-DD]</translation>
    </message>
    <message>
        <source>--top needs a row from 0 to 65535</source>
        <translation>האפשרות --top צריכה שורה מ־0 עד 65535</translation>
    </message>
    <message>
        <source>Delete the note on %1?</source>
        <translation>למחוק את ההערה על %1?</translation>
    </message>
    <message>
        <source>The note could not be deleted: %1.</source>
        <translation>לא ניתן היה למחוק את ההערה: %1.</translation>
    </message>
    <message>
        <source>The note could not be saved: %1. What you typed is still here.</source>
        <translation>לא ניתן היה לשמור את ההערה: %1. מה שהקלדת עדיין כאן.</translation>
    </message>
    <message>
        <source>The notes cannot be read: %1.</source>
        <translation>אי אפשר לקרוא את ההערות: %1.</translation>
    </message>
    <message>
        <source>The notes could not be exported: %1.</source>
        <translation>לא ניתן היה לייצא את ההערות: %1.</translation>
    </message>
    <message>
        <source>The notes file %1 cannot be read and written%2.</source>
        <translation>את קובץ ההערות %1 אי אפשר לקרוא ולכתוב%2.</translation>
    </message>
    <message>
        <source>The notes file %1 could not be created%2.</source>
        <translation>לא ניתן היה ליצור את קובץ ההערות %1%2.</translation>
    </message>
    <message>
        <source>The notes file %1 does not exist%2.</source>
        <translation>קובץ ההערות %1 אינו קיים%2.</translation>
    </message>
    <message>
        <source>The notes file %1 is in use by another program%2.</source>
        <translation>קובץ ההערות %1 בשימוש של תוכנה אחרת%2.</translation>
    </message>
    <message>
        <source>The notes file %1 is not a notes database or is damaged%2.</source>
        <translation>קובץ ההערות %1 אינו מסד נתונים של הערות, או שהוא פגום%2.</translation>
    </message>
    <message>
        <source>The notes file %1 was written by a newer version of the reader%2.</source>
        <translation>קובץ ההערות %1 נכתב בגרסה חדשה יותר של הקורא%2.</translation>
    </message>
    <message>
        <source>Notes cannot be kept: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>אי אפשר לשמור הערות: לא XDG_DATA_HOME ולא HOME מוגדרים.</translation>
    </message>
    <message>
        <source>a note belongs to a verse or a run of verses of one chapter</source>
        <translation>הערה שייכת לפסוק או לרצף פסוקים של פרק אחד</translation>
    </message>
    <message>
        <source>a note belongs to a verse or a run of verses, not a whole chapter</source>
        <translation>הערה שייכת לפסוק או לרצף פסוקים, לא לפרק שלם</translation>
    </message>
    <message>
        <source>a note starts with a heading "# " and its place</source>
        <translation>הערה מתחילה בכותרת "# " ובמקומה</translation>
    </message>
    <message>
        <source>a pattern holds at most %1 characters</source>
        <translation>תבנית מכילה %1 תווים לכל היותר</translation>
    </message>
    <message>
        <source>a running reader cannot be reached: %1</source>
        <translation>אי אפשר להגיע אל הקורא הפועל: %1</translation>
    </message>
    <message>
        <source>article %1 could not be loaded (code %2)</source>
        <translation>לא ניתן היה לטעון את פרק %1 (קוד %2)</translation>
    </message>
    <message>
        <source>cannot read the place: %1</source>
        <translation>אי אפשר לקרוא את המקום: %1</translation>
    </message>
    <message>
        <source>it holds tables of another program</source>
        <translation>יש בו טבלאות של תוכנה אחרת</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>שורה %1: %2</translation>
    </message>
    <message>
        <source>no folder for the notes: neither XDG_DATA_HOME nor HOME is set</source>
        <translation>אין תיקייה להערות: לא XDG_DATA_HOME ולא HOME מוגדרים</translation>
    </message>
    <message>
        <source>no installed font covers Hebrew</source>
        <translation>אין גופן מותקן שמכסה עברית</translation>
    </message>
    <message>
        <source>no memory for a %1x%2 picture</source>
        <translation>אין זיכרון לתמונה בגודל %1x%2</translation>
    </message>
    <message>
        <source>no place given</source>
        <translation>לא ניתן מקום</translation>
    </message>
    <message>
        <source>no reader is running</source>
        <translation>אין קורא פועל</translation>
    </message>
    <message>
        <source>not a date of the form YYYY-MM-DD: "%1"</source>
        <translation>אין זה תאריך בצורה YYYY-MM-DD: "%1"</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>אינו קובץ</translation>
    </message>
    <message>
        <source>schema version %1</source>
        <translation>גרסת סכמה %1</translation>
    </message>
    <message>
        <source>the book holds no such character: %1</source>
        <translation>אין בספר תו כזה: %1</translation>
    </message>
    <message>
        <source>the document could not be finished</source>
        <translation>לא ניתן היה לסיים את המסמך</translation>
    </message>
    <message>
        <source>the note is no longer there</source>
        <translation>ההערה כבר אינה שם</translation>
    </message>
    <message>
        <source>the notes are not open</source>
        <translation>ההערות אינן פתוחות</translation>
    </message>
    <message>
        <source>the printer did not take the document</source>
        <translation>המדפסת לא קיבלה את המסמך</translation>
    </message>
    <message>
        <source>the printer or file took no further page</source>
        <translation>המדפסת או הקובץ לא קיבלו עמוד נוסף</translation>
    </message>
    <message>
        <source>the range ends before it starts: %1</source>
        <translation>הטווח מסתיים לפני שהוא מתחיל: %1</translation>
    </message>
    <message>
        <source>there is no such day: %1</source>
        <translation>אין יום כזה: %1</translation>
    </message>
    <message>
        <source>unknown book: %1</source>
        <translation>ספר לא ידוע: %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>אפשרות לא ידועה %1</translation>
    </message>
    <message>
        <source>usage: orvanel %1 FILE</source>
        <translation>שימוש: orvanel %1 FILE</translation>
    </message>
    <message>
        <source>usage: orvanel --find PATTERN [--whole-words] [--exact-finals]</source>
        <translation>שימוש: orvanel --find PATTERN [--whole-words] [--exact-finals]</translation>
    </message>
    <message>
        <source>usage: orvanel --pdf PLACE --out FILE.pdf</source>
        <translation>שימוש: orvanel --pdf PLACE --out FILE.pdf</translation>
    </message>
    <message>
        <source>a PDF cannot be set up</source>
        <translation>אי אפשר להכין PDF</translation>
    </message>
    <message>
        <source>the running reader does not answer</source>
        <translation>הקורא הפועל אינו עונה</translation>
    </message>
    <message>
        <source>the printer cannot start the document</source>
        <translation>המדפסת אינה יכולה להתחיל את המסמך</translation>
    </message>
    <message>
        <source>%1: the printer cannot write the document there</source>
        <translation>%1: המדפסת אינה יכולה לכתוב את המסמך שם</translation>
    </message>
    <message>
        <source>Discard the changes to this note?</source>
        <translation>לבטל את השינויים בהערה זו?</translation>
    </message>
    <message>
        <source>Delete this note?</source>
        <translation>למחוק הערה זו?</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <translation>ייצוא הערות</translation>
    </message>
    <message>
        <source>HTML page</source>
        <translation>דף HTML</translation>
    </message>
</context>
</TS>
