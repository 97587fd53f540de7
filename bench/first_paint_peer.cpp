// The peer the reader's start-up is timed against: a minimal Qt widget that paints a page of
// Hebrew (a chapter heading and six verses, word-wrapped right to left) in the reader's face and
// size, and ends the process once its first frame is painted, as the reader does when asked to by
// ORVANEL_EXIT_AT_FIRST_PAINT. Usage: orvanel_first_paint_peer [FACE]
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QString>
#include <QWidget>

#include "platform/qt/first_frame_exit.h"

namespace {

constexpr int PAGE_WIDTH = 480;
constexpr int PAGE_HEIGHT = 640;
constexpr int TEXT_PIXELS = 16;
constexpr int HEADING_PIXELS = 20;
constexpr int MARGIN = 4;
constexpr const char* DEFAULT_FACE = "Aharoni CLM";

const char16_t* const HEADING = u"פרק א";
const char16_t* const VERSES =
    u"תהלים ספר ראשון\n"
    u"א אשרי-האיש אשר לא הלך בעצת רשעים ובדרך חטאים לא עמד ובמושב לצים לא ישב:\n"
    u"ב כי אם בתורת יהוה חפצו ובתורתו יהגה יומם ולילה:\n"
    u"ג והיה כעץ שתול על-פלגי מים אשר פריו יתן בעתו ועלהו לא-יבול וכל אשר-יעשה יצליח:\n"
    u"ד לא-כן הרשעים כי אם-כמץ אשר-תדפנו רוח:\n"
    u"ה על-כן לא-יקמו רשעים במשפט וחטאים בעדת צדיקים:\n"
    u"ו כי-יודע יהוה דרך צדיקים ודרך רשעים תאבד:";

class Page : public QWidget {
public:
    explicit Page(const QString& face) : text_(face), heading_(face)
    {
        text_.setPixelSize(TEXT_PIXELS);
        heading_.setPixelSize(HEADING_PIXELS);
        heading_.setBold(true);
        setLayoutDirection(Qt::RightToLeft);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QRect area = rect().adjusted(MARGIN, MARGIN, -MARGIN, -MARGIN);
        painter.setFont(heading_);
        painter.setPen(Qt::blue);
        QRect heading;
        painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf16(HEADING), &heading);
        painter.setFont(text_);
        painter.setPen(Qt::black);
        area.setTop(heading.bottom() + MARGIN);
        painter.drawText(area, Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, QString::fromUtf16(VERSES));
        painter.end();
        FirstFrameExit::Instance().PageDrawn();
    }

private:
    QFont text_;
    QFont heading_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FirstFrameExit::Instance();
    Page page(QString::fromLocal8Bit(argc > 1 ? argv[1] : DEFAULT_FACE));
    page.resize(PAGE_WIDTH, PAGE_HEIGHT);
    page.show();
    return application.exec();
}
