#pragma once

#include <QList>
#include <QWidget>

// Puts `page` in place of `pages[index]` of `panel`: it takes the old page's name, place and
// visibility, and the old page is deleted. A page class of the caller's own thus becomes
// the panel's page.
inline void replacePanelPage(QWidget* panel, QList<QWidget*>& pages, int index, QWidget* page)
{
    if (index < 0 || index >= pages.size() || !page || pages[index] == page)
        return;
    QWidget* old = pages[index];
    page->setParent(panel);
    page->setObjectName(old->objectName());
    page->setGeometry(old->geometry());
    page->setVisible(!old->isHidden());
    pages[index] = page;
    delete old;
}
