// The screen reader's view of the canvas, run before the program (--pre-js). The canvas is
// hidden from assistive technology; beside it, off-screen (the .sr-only clip, never
// display:none, which would hide it from screen readers too), a group of real buttons
// named as the game names its buttons and labelled by the question, and a live region
// that says what the game's voice says. The program rebuilds the buttons when the screen's
// buttons change (WebScreenReader.cpp); pressing one taps the game's button.
var TamuA11y = {
  serial: 0,

  element: function (id) { return document.getElementById(id); },

  rebuild: function (json, serial) {
    var group = TamuA11y.element('tamu-buttons'), heading = TamuA11y.element('tamu-question');
    if (!group || !heading) return;
    var screen;
    try { screen = JSON.parse(json); } catch (e) { console.warn('tamu: the screen reader got no screen: ' + e); return; }
    TamuA11y.serial = serial;
    // The button that had the focus keeps it when the same name is there again.
    var focused = document.activeElement && group.contains(document.activeElement) ? document.activeElement.textContent : null;
    heading.textContent = screen.heading || '';
    if (screen.heading) { group.setAttribute('aria-labelledby', 'tamu-question'); group.removeAttribute('aria-label'); }
    else { group.removeAttribute('aria-labelledby'); group.setAttribute('aria-label', document.title); }
    while (group.firstChild) group.removeChild(group.firstChild);
    (screen.buttons || []).forEach(function (name, index) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = name;
      button.addEventListener('click', function () { Module['_tamuWebPressMirrored'](index, serial); });
      button.addEventListener('focus', function () { Module['_tamuWebMirrorFocused'](index); });
      group.appendChild(button);
      if (name === focused) button.focus();
    });
  },

  say: function (text) {
    var status = TamuA11y.element('tamu-said');
    if (status) status.textContent = text;
  },
};
