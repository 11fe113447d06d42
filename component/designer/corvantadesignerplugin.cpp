// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "corvantadesignerplugin.h"

#include <corvanta/corvantav1.h>

#include <QIcon>

CorvantaDesignerPlugin::CorvantaDesignerPlugin(QObject *parent) : QObject(parent) {}

QString CorvantaDesignerPlugin::name() const
{
    // Must equal the class attribute in domXml() and the name in the class's meta-object, or
    // Designer cannot match the form's widget to this plugin.
    return QStringLiteral("corvanta::Corvantav1");
}

QString CorvantaDesignerPlugin::group() const
{
    return QStringLiteral("Buttons");
}

QString CorvantaDesignerPlugin::toolTip() const
{
    return QStringLiteral("Corvanta Button");
}

QString CorvantaDesignerPlugin::whatsThis() const
{
    return QStringLiteral("A custom-drawn push button with styles, colour themes, toggle and "
                          "drop-down modes, a picture and colour per state, and rich tooltips.");
}

QString CorvantaDesignerPlugin::includeFile() const
{
    // uic writes this path into the #include of the code it generates for a form, so it has to
    // resolve on the include path of projects using the button.
    return QStringLiteral("corvanta/corvantav1.h");
}

QIcon CorvantaDesignerPlugin::icon() const
{
    return QIcon(QStringLiteral(":/corvanta/designer/corvanta-button.svg"));
}

bool CorvantaDesignerPlugin::isContainer() const
{
    // Keeps Designer from accepting other widgets dropped into the button as children.
    return false;
}

QWidget *CorvantaDesignerPlugin::createWidget(QWidget *parent)
{
    // The parent Designer passes owns the new button; the plugin keeps no pointer to it.
    return new corvanta::Corvantav1(parent);
}

bool CorvantaDesignerPlugin::isInitialized() const
{
    return m_initialized;
}

void CorvantaDesignerPlugin::initialize(QDesignerFormEditorInterface *)
{
    // No editor extensions are registered, so the form editor argument goes unused and only the
    // flag that isInitialized() reports changes.
    m_initialized = true;
}

QString CorvantaDesignerPlugin::domXml() const
{
    // The size a new button gets when dropped on a form, and its first caption.
    return QStringLiteral(R"(<ui language="c++">
 <widget class="corvanta::Corvantav1" name="corvantaButton">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>120</width><height>32</height></rect>
  </property>
  <property name="text">
   <string>Corvanta Button</string>
  </property>
 </widget>
</ui>
)");
}
