// The way in for a phone's keyboard and an input method, run before the program
// (--pre-js). While a screen takes typed text the program says so (TamuText.want, from
// WebTextInput.cpp): a text input, invisible and out of the canvas's way, takes the page's
// focus, so a phone shows its keyboard and pinyin is composed in it. What the input
// receives goes to the program and the input is set back to one space: a word composed is
// shown by the game while it is composed and typed once it is chosen; Backspace erases and
// Enter ends. The space is there for a phone's keyboard, which sends no Backspace key of its
// own (key code 229) but deletes in the input: the space deleted is the erase. A phone opens its keyboard only for a focus given in a tap, so a tap on the canvas
// while text is wanted focuses the input again.
var TamuText = {
  input: null,
  composing: false,
  KEPT: ' ',  // what the input holds between two inputs

  reset: function () {
    var input = TamuText.input;
    if (!input) return;
    input.value = TamuText.KEPT;
    input.setSelectionRange(TamuText.KEPT.length, TamuText.KEPT.length);
  },

  element: function () {
    if (TamuText.input) return TamuText.input;
    var input = document.createElement('input');
    input.id = 'tamu-text';
    input.type = 'text';
    input.setAttribute('autocomplete', 'off');
    input.setAttribute('autocorrect', 'off');
    input.setAttribute('autocapitalize', 'words');
    input.setAttribute('spellcheck', 'false');
    input.setAttribute('aria-label', document.title);
    // In the page, so a phone's keyboard can reach it, but not seen; 16 px so that a phone
    // does not zoom into it.
    input.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;' +
                          'margin:0;font-size:16px;background:transparent;color:transparent;caret-color:transparent';
    input.addEventListener('compositionstart', function () { TamuText.composing = true; });
    input.addEventListener('compositionupdate', function (e) { TamuText.send('_tamuWebTextComposing', e.data || ''); });
    input.addEventListener('compositionend', function (e) {
      TamuText.composing = false;
      TamuText.reset();
      TamuText.send('_tamuWebTextComposing', '');
      if (e.data) TamuText.send('_tamuWebTextTyped', e.data);
    });
    input.addEventListener('input', function (e) {
      if (e.isComposing || TamuText.composing) return;  // shown through compositionupdate
      var text = input.value, kept = TamuText.KEPT;
      TamuText.reset();
      if (text.length < kept.length) Module['_tamuWebTextKey'](0);  // the kept space deleted
      else if (text.indexOf(kept) === 0 && text.length > kept.length) TamuText.send('_tamuWebTextTyped', text.slice(kept.length));
      else if (text !== kept) TamuText.send('_tamuWebTextTyped', text);
    });
    input.addEventListener('keydown', function (e) {
      if (e.isComposing || TamuText.composing || e.keyCode === 229) return;  // the input method's own keys
      if (e.key === 'Backspace') Module['_tamuWebTextKey'](0);
      else if (e.key === 'Enter') Module['_tamuWebTextKey'](1);
      else return;
      e.preventDefault();
    });
    input.addEventListener('blur', function () { TamuText.composing = false; });
    document.body.appendChild(input);
    var canvas = document.getElementById('canvas');
    var tapped = function () { if (Module['_tamuWebWantsText']()) TamuText.focus(); };
    if (canvas) {
      canvas.addEventListener('touchend', tapped);
      canvas.addEventListener('mouseup', tapped);
    }
    TamuText.input = input;
    TamuText.reset();
    return input;
  },

  want: function (on) {
    if (on) {
      TamuText.focus();
    } else if (TamuText.input) {
      TamuText.reset();
      if (TamuText.focused()) TamuText.input.blur();
    }
  },

  focus: function () {
    var input = TamuText.element();
    if (document.activeElement !== input) input.focus({ preventScroll: true });
    TamuText.reset();
  },

  focused: function () { return !!TamuText.input && document.activeElement === TamuText.input; },

  // Hands a text to one of the program's calls as UTF-8.
  send: function (name, text) {
    var bytes = new TextEncoder().encode(text), at = Module['_malloc'](bytes.length + 1);
    HEAPU8.set(bytes, at);
    HEAPU8[at + bytes.length] = 0;
    Module[name](at);
    Module['_free'](at);
  },
};
