// SPDX-License-Identifier: GPL-2.0-or-later
// The names and the date the hosts give the construction templates.
#pragma once
#include <string>

#include "pc/host.h"

// The date printed on a template: "2011-07-07".
std::string TemplateDateText(const PcDateTime& date);
// The moment a template is made, for its PDF's creation date: "2011-07-07T12:00:00".
std::string TemplateTimeText(const PcDateTime& date);
// The template saved under a number: "veldran_template_001".
std::string NumberedTemplateName(int number);
// The template named after the calculator page in use: "veldran_" and the page's template
// kind, spaces as underscores.
std::string PageTemplateName();
