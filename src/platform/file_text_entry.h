#pragma once
// The entry side of clean_file_text: a validator for a text box whose text reaches a kept file
// (a list, its settings, a card's index). Whatever enters the box, typed, pasted, dropped or
// set by the program, is cleaned as it enters, so the box never shows what the file cannot
// hold. Set it with box->setValidator(file_text_validator(box)).

class QObject;
class QValidator;

QValidator* file_text_validator(QObject* parent);
