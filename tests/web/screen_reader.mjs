// What a screen reader is given of the page, read from Chromium's accessibility tree
// (DevTools' Accessibility.getFullAXTree through a CDP session), and a press on a button
// of it as a screen reader makes one: its DOM node focused, then Enter.
import assert from 'node:assert/strict';

export const nameOf = (n) => n.name?.value ?? '';

// The tree's nodes that are not ignored, with their text.
export async function accessibilityTree(cdp) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const textOf = (n) => (n.role?.value === 'StaticText' ? n.name?.value ?? '' : '') +
    (n.childIds || []).map((id) => byId.get(id)).filter(Boolean).map(textOf).join('');
  const shown = nodes.filter((n) => !n.ignored);
  return {
    nodes: shown,
    buttons: (parent) => shown.filter((n) => n.role?.value === 'button' && (!parent || n.parentId === parent.nodeId)),
    byRole: (role) => shown.filter((n) => n.role?.value === role),
    textOf,
  };
}

// Presses the button named `name`; `wait(seconds)` then lets the game move on.
export async function pressByName(cdp, page, name, wait) {
  const tree = await accessibilityTree(cdp);
  const button = tree.buttons().find((b) => nameOf(b) === name);
  assert.ok(button, `no button "${name}" in the tree (${tree.buttons().map(nameOf)})`);
  await cdp.send('DOM.getDocument');
  await cdp.send('DOM.focus', { backendNodeId: button.backendDOMNodeId });
  await page.keyboard.press('Enter');
  await wait(0.1);
}
