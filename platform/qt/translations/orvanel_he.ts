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
</context>
</TS>
