// Every fixed text the two windows show, written here as the design writes it, blanks and
// full-width characters included, and compared with what the real window shows once real
// clicks have brought it up. The game's own constants are never the reference: a typo in one
// of them would agree with itself.
#include "board_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <memory>

class FixedTextsTest : public QObject {
    Q_OBJECT

public:
    // When a text is read: each moment is reached from a freshly opened main window.
    enum class Moment {
        opened,
        help_pressed_once,
        help_pressed_twice,
        help_pressed_three_times,
        answer_shown,
        puzzle_set,
        ten_fouls,
        solved_at_65_seconds,
    };
    Q_ENUM(Moment)

private:
    std::unique_ptr<Form1> form;

    void reach(Moment moment)
    {
        switch (moment) {
        case Moment::opened:
            break;
        case Moment::help_pressed_three_times:
            QTest::mouseClick(form->Command5, Qt::LeftButton);
            [[fallthrough]];
        case Moment::help_pressed_twice:
            QTest::mouseClick(form->Command5, Qt::LeftButton);
            [[fallthrough]];
        case Moment::help_pressed_once:
            QTest::mouseClick(form->Command5, Qt::LeftButton);
            break;
        case Moment::answer_shown:
            QTest::mouseClick(form->Command2, Qt::LeftButton);
            break;
        case Moment::puzzle_set:
            driver::set(*form, 1);
            break;
        case Moment::ten_fouls:
            driver::set(*form, 1);
            // A given cell is never blank, so every click on it is a foul.
            for (int foul = 0; foul < 10; ++foul)
                driver::click(*form, form->Picture1[driver::given_cell(1)]);
            break;
        case Moment::solved_at_65_seconds: {
            driver::set(*form, 1);
            const int last = driver::fill_all_but_last(*form, 1);
            driver::ticks(*form, 65);
            driver::place(*form, driver::box_of(driver::solution_code(1, last)), last);
            break;
        }
        }
    }

    // "Form1" or "Form2" is the window itself; "Form1/Label1" one of its controls.
    QWidget* find(const QString& path) const
    {
        const QStringList parts = path.split(QLatin1Char('/'));
        QWidget* window = parts[0] == QLatin1String("Form1")
                              ? static_cast<QWidget*>(form.get())
                              : static_cast<QWidget*>(form->celebration().window());
        if (!window || parts.size() == 1)
            return window;
        return window->findChild<QWidget*>(parts[1]);
    }

    // What the player reads: a window's caption bar, a label's caption, a button's face.
    static QString shown_text(const QWidget& widget)
    {
        if (widget.isWindow())
            return widget.windowTitle();
        if (const auto* label = qobject_cast<const ui::Label*>(&widget))
            return label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
            return button->text();
        return QStringLiteral("<no text: %1>").arg(widget.metaObject()->className());
    }

    static QString u8(const char* text) { return QString::fromUtf8(text); }

    // Both texts as the player would read them, not as escapes: whole when short, from where
    // they part when long.
    static QString difference(const QString& shown, const QString& wanted)
    {
        qsizetype at = 0;
        while (at < shown.size() && at < wanted.size() && shown[at] == wanted[at])
            ++at;
        const auto part = [at](const QString& text) {
            return text.size() <= 40 ? text : QLatin1String("...") + text.mid(at, 16);
        };
        return QStringLiteral("from character %1 on, shows [%2] where the design writes [%3]")
            .arg(at)
            .arg(part(shown), part(wanted));
    }

private slots:
    void initTestCase() { ui::apply_platform_look(*qApp); }

    void init()
    {
        form = driver::open_main_window();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void every_fixed_text_reads_as_the_design_writes_it_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, Moment moment, const char* control,
                            const QString& text) {
            QTest::newRow(name) << moment << QString::fromLatin1(control) << text;
        };
        using enum Moment;

        // ---- The main window ----
        // The opening parenthesis is half-width, the closing one full-width.
        row("main window caption", opened, "Form1", u8("tarvelinギャラリー　トリメアＫＲ72Q(100問）"));
        // Four full-width blanks, for the number box and the foul box to stand over.
        row("number label", opened, "Form1/Label1", u8("第　　　　問"));
        row("foul label", opened, "Form1/Label4", u8("お手つき回数　　　　回"));
        row("time label", opened, "Form1/Label7", u8("時間"));
        row("palette label", opened, "Form1/Label2", u8("使用する色（6色）"));
        row("selected colour label", opened, "Form1/Label5", u8("　選択色"));
        row("title", opened, "Form1/Label9", u8("トリメアＫＲ72Q100"));
        row("corner", opened, "Form1/Label8", u8("tarvelinギャラリー　パズルコーナー"));
        // 15 blanks, 11 full-width blanks and 5 blanks between the title and the rule.
        row("title and rule", opened, "Form1/Label6",
            u8("　トリメアＫＲ72Q (全100問）") + QString(15, u' ') + QString(11, u'　')
                + QString(5, u' ')
                + u8("　ルール　　6X6の枠に6色の色が縦・横・対角線に重複しないように１色ずつ入ります。"));
        // Eight sentences joined with nothing between them; the palette's "（6色)" closes
        // half-width here, unlike the palette label.
        row("how to play", opened, "Form1/Label13",
            u8("　遊び方　　△▽や乱数で問題番号を選び問題をセットします。"
               "ルールに従って答えを見つけたら　使用する色（6色)の中から答えの色をクリックし"
               "選択色の窓に表示されたのを確認してから答えの場所をクリックします。"
               "その色が表示されれば正解です。"
               "間違っている時は音で知らせお手つきになります。"
               "お手つきを１０回するとやり直しです。"
               "お手つきなしで５分以内に正解するとギャラリー特製のクリオネが祝福します。"
               "３分以内に正解するとトリメアの女神、ユピタ達が祝福します。"
               "お楽しみに！"));
        row("status line before a set", opened, "Form1/Label3", QString());

        row("set button", opened, "Form1/Command1", u8("問題セット"));
        row("show answer button", opened, "Form1/Command2", u8("解答を見る"));
        row("show answer button once pressed", answer_shown, "Form1/Command2", u8("解答を見る"));
        row("+1 button", opened, "Form1/Command3", u8("▲"));
        row("-1 button", opened, "Form1/Command4", u8("▼"));
        row("+10 button", opened, "Form1/Command6", u8("△"));
        row("-10 button", opened, "Form1/Command7", u8("▽"));
        // The how-to-play button says what its next press does; the first caption never returns.
        row("how to play button", opened, "Form1/Command5", u8("遊び方を閉じる"));
        row("how to play button, pressed once", help_pressed_once, "Form1/Command5", u8("遊び方"));
        row("how to play button, pressed twice", help_pressed_twice, "Form1/Command5",
            u8("遊び方を消す"));
        row("how to play button, pressed three times", help_pressed_three_times, "Form1/Command5",
            u8("遊び方"));

        // Full-width digits in both foul messages.
        row("opening message", puzzle_set, "Form1/Label3", u8("お手つきは１０回までです。"));
        row("ten-foul message", ten_fouls, "Form1/Label3", u8("お手つきを１０回したのでやり直しです。"));
        // The time of 65 seconds in between, each of its numbers after one blank.
        row("solve message", solved_at_65_seconds, "Form1/Label3",
            u8("正解です。時間は") + u8(" 0: 1: 5") + u8("でした。"));

        // ---- The celebration window, as the solve brings it up ----
        row("celebration caption", solved_at_65_seconds, "Form2", u8("正解ユピタの祝福"));
        // Five characters, each followed by a full-width blank.
        row("celebration caption line", solved_at_65_seconds, "Form2/Label1",
            u8("正　解　で　す　！　"));
        row("back button", solved_at_65_seconds, "Form2/Command1", u8("戻る"));

        // Not here: the contact line under the rule (Label10), whose wording is the game's own.
    }
    void every_fixed_text_reads_as_the_design_writes_it()
    {
        QFETCH(Moment, moment);
        QFETCH(QString, control);
        QFETCH(QString, text);
        reach(moment);
        const QWidget* widget = find(control);
        QVERIFY2(widget, qPrintable(control + QLatin1String(" is not there")));
        const QString shown = shown_text(*widget);
        QVERIFY2(shown == text, qPrintable(difference(shown, text)));
    }
};

QTEST_MAIN(FixedTextsTest)
#include "test_fixed_texts.moc"
