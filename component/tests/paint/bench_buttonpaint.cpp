// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// What one paint of a button costs, next to a stock QPushButton of the same size and text:
// whole widget renders, and the painters alone under a changing state.
// Run by hand: QT_QPA_PLATFORM=offscreen bench_buttonpaint -iterations 2000
#include "lookcases.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

class ButtonPaintBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { lookcases::installFonts(); }
    void corvantaButton_data();
    void corvantaButton();
    void corvantaButtonChangingState_data() { corvantaButton_data(); }
    void corvantaButtonChangingState();
    void stockPushButton();
    void stockPushButtonChangingState();
};

void ButtonPaintBench::corvantaButton_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < lookcases::cases().size(); ++i)
        QTest::newRow(lookcases::cases()[i].name) << int(i);
}

// The same look again and again: the face and pictures come from the caches.
void ButtonPaintBench::corvantaButton()
{
    QFETCH(int, index);
    const auto &c = lookcases::cases()[std::size_t(index)];
    const auto button = lookcases::makeButton(c.settings, c.size);
    QImage target(c.size, QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK
    {
        button->render(&target);
    }
}

// Normal and over in turn, as under a moving mouse: the painter alone, two faces each.
void ButtonPaintBench::corvantaButtonChangingState()
{
    QFETCH(int, index);
    const auto &c = lookcases::cases()[std::size_t(index)];
    const auto button = lookcases::makeButton(c.settings, c.size);
    QImage target(c.size, QImage::Format_ARGB32_Premultiplied);
    bool over = false;
    QBENCHMARK
    {
        QPainter p(&target);
        corvanta::paintButton(
            p, corvanta::previewContext(*button, over ? corvanta::PreviewLook::Over
                                                      : corvanta::PreviewLook::Normal));
        over = !over;
    }
}

void ButtonPaintBench::stockPushButton()
{
    QPushButton button(QStringLiteral("Windows XP"));
    button.resize(92, 36);
    QImage target(button.size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK
    {
        button.render(&target);
    }
}

// The stock button's paint alone, normal and over in turn, as its style draws it.
void ButtonPaintBench::stockPushButtonChangingState()
{
    QPushButton button(QStringLiteral("Windows XP"));
    button.resize(92, 36);
    QImage target(button.size(), QImage::Format_ARGB32_Premultiplied);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    bool over = false;
    QBENCHMARK
    {
        QPainter p(&target);
        option.state.setFlag(QStyle::State_MouseOver, over);
        button.style()->drawControl(QStyle::CE_PushButton, &option, &p, &button);
        over = !over;
    }
}

QTEST_MAIN(ButtonPaintBench)
#include "bench_buttonpaint.moc"
