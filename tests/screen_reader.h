// What a screen reader learns of the widgets in the test's own process: their accessible
// interfaces, and, while a ScreenReader listens, every accessibility event Qt sends.
#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

namespace a11y {

inline QAccessibleInterface* interface_of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The whole text the object's text interface gives, or a null string when it has none.
inline QString text_of(QObject* object)
{
    QAccessibleInterface* iface = interface_of(object);
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QString();
}

inline QString name_of(QObject* object)
{
    QAccessibleInterface* iface = interface_of(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Accessibility switched on as a screen reader switches it on, with each event recorded as
// the reader would see it when it comes. Nothing is reported without one: Qt sends events only
// while accessibility is active, and on the offscreen platform only a test can make it so.
class ScreenReader {
public:
    struct Event {
        QAccessible::Event type;
        QPointer<QObject> object;
        QString name;      // the object's accessible name as the event arrives
        QString removed;   // for a text update: the text it replaced...
        QString inserted;  // ...and the text put in its place
    };

    ScreenReader()
    {
        Q_ASSERT(!listening_);
        listening_ = this;
        previous_handler_ = QAccessible::installUpdateHandler(&record);
        was_active_ = QAccessible::isActive();
        platform()->setActive(true);
    }
    ~ScreenReader()
    {
        platform()->setActive(was_active_);
        QAccessible::installUpdateHandler(previous_handler_);
        listening_ = nullptr;
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // The events of one type about one object, oldest first.
    QList<Event> events(const QObject* object, QAccessible::Event type) const
    {
        QList<Event> found;
        for (const Event& e : events_)
            if (e.object == object && e.type == type)
                found.append(e);
        return found;
    }
    QStringList names_announced(const QObject* object) const
    {
        QStringList names;
        for (const Event& e : events(object, QAccessible::NameChanged))
            names.append(e.name);
        return names;
    }
    void forget() { events_.clear(); }

private:
    static QPlatformAccessibility* platform()
    {
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        // Not an assertion, which release builds drop: the test stops with the reason instead
        // of crashing on a null pointer.
        if (!platform)
            qFatal("The Qt platform \"%s\" has no accessibility to switch on, so no test can "
                   "read what a screen reader hears; run the tests on one that has it, such as "
                   "offscreen.",
                   qPrintable(QGuiApplication::platformName()));
        return platform;
    }

    static void record(QAccessibleEvent* event)
    {
        // Read as the event arrives, as the platform's bridge reads it.
        QAccessibleInterface* iface = event->accessibleInterface();
        Event e{event->type(), event->object(), {}, {}, {}};
        if (iface)
            e.name = iface->text(QAccessible::Name);
        if (event->type() == QAccessible::TextUpdated) {
            auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            e.removed = update->textRemoved();
            e.inserted = update->textInserted();
        }
        listening_->events_.append(e);
    }

    static inline ScreenReader* listening_ = nullptr;
    QAccessible::UpdateHandler previous_handler_ = nullptr;
    bool was_active_ = false;
    QList<Event> events_;
};

}  // namespace a11y
