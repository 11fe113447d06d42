#pragma once

#include <corvanta/buttonsettings.h>
#include <corvanta/corvantav1.h>

#include <QtPlugin>

namespace corvanta {

// What the Corvanta plugin offers a host: buttons made from settings records.
class ButtonFactory
{
public:
    virtual ~ButtonFactory() = default;
    // The class the plugin registers, "Corvantav1".
    virtual QString className() const = 0;
    // As Corvantav1::create(): nullptr and *error set when the record is rejected.
    virtual Corvantav1 *createButton(const ButtonSettings &settings, QWidget *parent,
                                     QString *error) = 0;
};

} // namespace corvanta

#define CorvantaButtonFactory_iid "Corvanta.Corvantav1"
Q_DECLARE_INTERFACE(corvanta::ButtonFactory, CorvantaButtonFactory_iid)
